#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace parolino {

class Parolino;
class Sound;
class SoundChannel;

// A game screen's line audio: one line's sound at a time, and the channel
// last started from it. Missing or unreadable files are silent, never shown.
class LineAudio : public QObject
{
    Q_OBJECT

public:
    static inline const QString AUD_EXT = QStringLiteral(".mp3");

    LineAudio(Parolino *context, QObject *parent);
    ~LineAudio() override;

    // The story's audio base, the line's file number and ".mp3".
    QString path(int index) const;
    // Stops what plays and starts loading line `index`.
    void load(int index);
    int loadedLine() const { return m_line; }
    // Plays the loaded line from fromMs, stopping the channel before it.
    // With `notify`, completed() follows its end; a line that has nothing to
    // play completes before play() returns.
    void play(qint64 fromMs = 0, bool notify = true);
    void stop();
    bool isPlaying() const;
    // Where the loaded line's channel stands while it plays, else -1.
    qint64 pausedPosition() const;

signals:
    void completed();

private:
    Parolino *m_context;
    QPointer<Sound> m_sound;
    QPointer<SoundChannel> m_channel;
    int m_line = -1;
};

} // namespace parolino
