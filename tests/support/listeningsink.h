#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace parolino::test {

// Sound as 16 kHz mono samples; recorded from a sink, with the steady-clock
// times (ns) of the reads that brought them.
struct Recording
{
    static constexpr int kRate = 16000;
    struct Mark
    {
        std::int64_t samples; // samples received up to this read
        std::int64_t readNs;  // when the read returned
        std::int64_t latencyNs;
    };
    std::vector<std::int16_t> samples;
    std::vector<Mark> marks;

    // The samples played from steady-clock time fromNs until untilNs.
    std::vector<std::int16_t> samplesBetween(std::int64_t fromNs, std::int64_t untilNs = INT64_MAX) const;
};

// Where sound is: 10 ms windows louder than `threshold` (RMS). Seconds from
// the start of the samples; first and last are -1 when nothing is loud enough.
struct SoundSpan
{
    double first = -1;
    double last = -1;
    double sound = 0; // total length of the loud windows
    double length() const { return first < 0 ? 0 : last - first; }
};
SoundSpan soundSpan(const std::vector<std::int16_t> &samples, double threshold);
// The RMS of the loudest 10 ms window.
double loudestWindow(const std::vector<std::int16_t> &samples);

// Decodes an audio file with sox into a Recording's format (no marks).
// Empty, with `error` set, when sox is missing or fails.
Recording decodeFile(const QString &file, QString *error);

// A null sink of its own on the running PulseAudio server, which this
// process's new streams play to (PULSE_SINK), and whose monitor it records:
// what a listener on that sink hears. Invalid, with error() set, when no
// server is reachable.
class ListeningSink
{
public:
    ListeningSink();
    ~ListeningSink();
    ListeningSink(const ListeningSink &) = delete;
    ListeningSink &operator=(const ListeningSink &) = delete;

    bool isValid() const { return m_module >= 0; }
    QString error() const { return m_error; }
    QString name() const { return m_name; }

    bool startRecording();
    Recording stopRecording();

private:
    void record(void *stream);

    QString m_name;
    QString m_error;
    int m_module = -1;
    QByteArray m_previousSink;
    bool m_hadPreviousSink = false;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    Recording m_recording;
};

} // namespace parolino::test
