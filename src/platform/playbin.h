#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

using GstElement = struct _GstElement;

namespace parolino {

// One GStreamer playbin for audio files, reused from file to file. The
// pipeline runs on its audio sink's own clock, so nothing is dropped while the
// sound server starts a stream, the reported position is what the sink has
// played, and the end comes when the last sample has been played. Between
// plays it waits in READY, never prerolled: a stream that waits paused starts
// late by as long as it waited. Bus messages are handled on the thread that
// owns the object.
class Playbin : public QObject
{
    Q_OBJECT
public:
    Playbin();
    ~Playbin() override;

    // Takes `file` for the next play.
    void load(const QString &file);
    // Plays the file from startMs.
    void play(qint64 startMs);
    // Stops at once, ready to play the same file again.
    void rewind();
    // Stops at once and lets go of the file.
    void unload();
    qint64 position() const;

signals:
    // Played to its end.
    void finished();
    // The file could not be read or decoded, or there is no audio output.
    void failed();

private:
    friend struct PlaybinBus;
    enum class State { Empty, Prerolling, Ready, Playing, Ended, Failed };

    void handle(int generation, int type);
    void start();
    void fail();
    void drop();

    GstElement *m_pipeline = nullptr;
    std::atomic<int> m_generation{0};
    State m_state = State::Empty;
    qint64 m_startMs = 0;
};

// Idle playbins, kept for the next sound so that none is made per line.
class PlaybinPool
{
public:
    // Loads GStreamer and its playback plugins.
    PlaybinPool();
    std::unique_ptr<Playbin> take();
    void give(std::unique_ptr<Playbin> playbin);

private:
    static constexpr std::size_t kMaxIdle = 4;
    std::vector<std::unique_ptr<Playbin>> m_idle;
};

} // namespace parolino
