/*
 * Gives a test ears: loads a PulseAudio null sink through pactl, points this process's PULSE_SINK
 * at it and records the sink's monitor on a separate thread. The sink lives as long as its object,
 * and recordings start and stop in turn within that time. The thread stores samples together with
 * time marks, from which a stretch of steady-clock time can be cut out afterwards. Files decoded
 * by sox get the same sample format, so the loudness measures work on both.
 */
#include "support/listeningsink.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace parolino::test {

namespace {

// 160 samples, which is also the size of one read from the monitor.
constexpr int kWindow = Recording::kRate / 100; // 10 ms

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool runPactl(const QStringList &args, QString *out, QString *error)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), args);
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
        *error = QStringLiteral("pactl %1: %2").arg(args.join(QLatin1Char(' ')),
                                                     QString::fromLocal8Bit(pactl.readAllStandardError()).trimmed());
        // A program that never started leaves no error output, so the message above would end in
        // nothing.
        if (pactl.error() == QProcess::FailedToStart)
            *error = QStringLiteral("pactl not found");
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(pactl.readAllStandardOutput()).trimmed();
    return true;
}

} // namespace

std::vector<std::int16_t> Recording::samplesBetween(std::int64_t fromNs, std::int64_t untilNs) const
{
    if (marks.empty())
        return {};
    // Timed from the last read: a fresh sink misreports its latency for its
    // first few hundred milliseconds, and the monitor delivers without gaps
    // once the sink runs.
    const Mark &last = marks.back();
    const std::int64_t endNs = last.readNs - last.latencyNs;
    // Counts back from the last sample. With 16000 samples ending at endNs, a time 250 ms earlier
    // gives 16000 - 4000 = 12000. Times at or past the end skip the sum, which keeps the default
    // INT64_MAX out of it; times before the first sample clamp to 0.
    const auto index = [&](std::int64_t ns) {
        const std::int64_t i = ns >= endNs ? last.samples : last.samples - (endNs - ns) * kRate / 1'000'000'000LL;
        return samples.begin() + std::clamp<std::int64_t>(i, 0, std::int64_t(samples.size()));
    };
    return {index(fromNs), index(untilNs)};
}

double loudestWindow(const std::vector<std::int16_t> &samples)
{
    double loudest = 0;
    // A tail shorter than a window is left out: of 400 samples, the last 80 are not measured.
    for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow) {
        double sum = 0;
        for (int k = 0; k < kWindow; ++k)
            sum += double(samples[i + k]) * samples[i + k];
        loudest = std::max(loudest, std::sqrt(sum / kWindow));
    }
    return loudest;
}

SoundSpan soundSpan(const std::vector<std::int16_t> &samples, double threshold)
{
    SoundSpan span;
    const double window = double(kWindow) / Recording::kRate;
    for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow) {
        double sum = 0;
        for (int k = 0; k < kWindow; ++k)
            sum += double(samples[i + k]) * samples[i + k];
        if (std::sqrt(sum / kWindow) <= threshold)
            continue;
        const double at = double(i) / Recording::kRate;
        if (span.first < 0)
            span.first = at;
        // The end of the window, not its start. Loud windows at samples 320 and 640 give first
        // 0.02, last 0.05 and sound 0.02, as the quiet one between them adds nothing.
        span.last = at + window;
        span.sound += window;
    }
    return span;
}

Recording decodeFile(const QString &file, QString *error)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), {file, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"),
                                      QStringLiteral("signed"), QStringLiteral("-b"), QStringLiteral("16"),
                                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-r"),
                                      QString::number(Recording::kRate), QStringLiteral("-")});
    Recording decoded;
    if (!sox.waitForFinished(10000) || sox.exitStatus() != QProcess::NormalExit || sox.exitCode() != 0) {
        *error = sox.error() == QProcess::FailedToStart
            ? QStringLiteral("sox not found")
            : QStringLiteral("sox: %1").arg(QString::fromLocal8Bit(sox.readAllStandardError()).trimmed());
        return decoded;
    }
    const QByteArray raw = sox.readAllStandardOutput();
    // Two bytes make a sample. The marks stay empty, so samplesBetween() on a decoded file returns
    // nothing.
    decoded.samples.resize(raw.size() / 2);
    std::memcpy(decoded.samples.data(), raw.constData(), decoded.samples.size() * 2);
    return decoded;
}

ListeningSink::ListeningSink()
{
    static int made = 0;
    // The process id keeps parallel test runs apart, the counter several sinks within one process.
    m_name = QStringLiteral("parolino_listen_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    QString index;
    if (!runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=") + m_name},
                  &index, &m_error))
        return;
    // pactl prints the index of the loaded module, which unloading needs. On the early return
    // above it stays -1, and the destructor then leaves the environment alone.
    m_module = index.toInt();
    // Kept apart from the value, since a variable set to nothing and an unset one both read as
    // empty.
    m_hadPreviousSink = qEnvironmentVariableIsSet("PULSE_SINK");
    m_previousSink = qgetenv("PULSE_SINK");
    qputenv("PULSE_SINK", m_name.toUtf8());
}

ListeningSink::~ListeningSink()
{
    // The thread must end before the sink it reads goes, and destroying a joinable std::thread
    // would terminate the process.
    if (m_thread.joinable())
        stopRecording();
    if (m_module < 0)
        return;
    if (m_hadPreviousSink)
        qputenv("PULSE_SINK", m_previousSink);
    else
        qunsetenv("PULSE_SINK");
    QString ignored;
    runPactl({QStringLiteral("unload-module"), QString::number(m_module)}, nullptr, &ignored);
}

bool ListeningSink::startRecording()
{
    // A thread that ended on a read error is still joinable, so stopRecording() has to come before
    // a new start.
    if (!isValid() || m_thread.joinable())
        return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Recording::kRate, 1};
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);
    // In bytes: one window of 16-bit samples, so reads arrive about every 10 ms.
    attr.fragsize = kWindow * 2;
    int code = 0;
    const QByteArray monitor = (m_name + QStringLiteral(".monitor")).toUtf8();
    pa_simple *stream = pa_simple_new(nullptr, "parolino-listener", PA_STREAM_RECORD, monitor.constData(),
                                      "monitor", &spec, nullptr, &attr, &code);
    if (!stream) {
        m_error = QString::fromUtf8(pa_strerror(code));
        return false;
    }
    // Reset before the thread exists, so no lock is needed here.
    m_recording = {};
    m_stop = false;
    // The thread takes over the stream, and record() frees it.
    m_thread = std::thread([this, stream] { record(stream); });
    return true;
}

void ListeningSink::record(void *handle)
{
    auto *stream = static_cast<pa_simple *>(handle);
    std::int16_t chunk[kWindow];
    std::int64_t total = 0;
    int code = 0;
    while (!m_stop) {
        if (pa_simple_read(stream, chunk, sizeof chunk, &code) < 0)
            break;
        // Taken before the latency query, so that the time the query takes does not shift the
        // mark.
        const std::int64_t readNs = nowNs();
        const pa_usec_t latency = pa_simple_get_latency(stream, &code);
        total += kWindow;
        // Locked only to append; the blocking read above runs without the lock.
        std::lock_guard lock(m_mutex);
        m_recording.samples.insert(m_recording.samples.end(), chunk, chunk + kWindow);
        m_recording.marks.push_back({total, readNs, std::int64_t(latency) * 1000});
    }
    pa_simple_free(stream);
}

Recording ListeningSink::stopRecording()
{
    if (!m_thread.joinable())
        return {};
    // The flag is looked at between reads, so the join waits for the read in progress.
    m_stop = true;
    m_thread.join();
    std::lock_guard lock(m_mutex);
    return std::move(m_recording);
}

} // namespace parolino::test
