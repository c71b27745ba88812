// Plays the first ten lines of a story on a null sink of its own and listens
// to its monitor: onset (first sound heard after the play call, less the
// file's own lead-in), share of the file's sound heard, and when the end was
// reported after the last sound was heard; paplay on the same file and in the
// same sink state is the yardstick. Needs a PulseAudio server, sox and paplay.
//
//   parolino_line_bench [SND_STORY_DIR]   (default: <build>/snd/snipe)
#include "platform/audio.h"
#include "platform/qtplatform.h"
#include "support/listeningsink.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

using namespace parolino;
using namespace parolino::test;

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Heard
{
    double onsetMs = -1;   // first sound heard after the play call, less the file's lead-in
    double share = 0;      // sound heard / sound in the file
    double endLateMs = 0;  // end reported after the file's end was heard (paplay: its exit)
    double positionMs = 0; // median of reported position less the file time heard then
};

struct Reference
{
    SoundSpan span;
    double lengthS = 0;
    double threshold = 0;
};

// Position samples: (steady-clock ns, reported ms).
using Positions = std::vector<std::pair<std::int64_t, qint64>>;

// One play: when it was called and when its end came.
struct Play
{
    std::int64_t playNs = 0;
    std::int64_t endNs = 0;
    Positions positions;
};

Heard measure(const Recording &recording, const Play &play, std::int64_t untilNs, const Reference &file)
{
    Heard result;
    const SoundSpan got = soundSpan(recording.samplesBetween(play.playNs, untilNs), file.threshold);
    if (got.first < 0)
        return result;
    const std::int64_t firstNs = play.playNs + std::int64_t(got.first * 1e9);
    const std::int64_t lastNs = play.playNs + std::int64_t(got.last * 1e9);
    result.onsetMs = got.first * 1000 - file.span.first * 1000;
    result.share = got.sound / file.span.sound;
    result.endLateMs = (play.endNs - lastNs) / 1e6 - (file.lengthS - file.span.last) * 1000;
    std::vector<double> errors;
    for (const auto &[atNs, ms] : play.positions) {
        if (atNs > firstNs && atNs < lastNs)
            errors.push_back(ms - ((atNs - firstNs) / 1e6 + file.span.first * 1000));
    }
    if (!errors.empty()) {
        std::sort(errors.begin(), errors.end());
        result.positionMs = errors[errors.size() / 2];
    }
    return result;
}

// Plays `sound` (already loaded) through the game's backend.
Play playOurs(Sound *sound)
{
    Play play;
    play.playNs = nowNs();
    SoundChannel *channel = sound->play(0);
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QElapsedTimer timeout;
    timeout.start();
    while (done.isEmpty() && timeout.elapsed() < 15000) {
        play.positions.emplace_back(nowNs(), channel->position());
        QTest::qWait(20);
    }
    play.endNs = nowNs();
    QTest::qWait(400); // what is still on its way to the monitor
    return play;
}

Play playPaplay(const ListeningSink &sink, const QString &wav)
{
    Play play;
    QProcess paplay;
    play.playNs = nowNs();
    paplay.start(QStringLiteral("paplay"), {QStringLiteral("-d"), sink.name(), wav});
    paplay.waitForFinished(15000);
    play.endNs = nowNs();
    QTest::qWait(400);
    return play;
}

void print(const Heard &h, bool position)
{
    std::printf(" | %5.0f %4.0f%% %5.0f", h.onsetMs, h.share * 100, h.endLateMs);
    if (position)
        std::printf(" %5.0f", h.positionMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../snd/snipe");
    QTemporaryDir scratch;
    std::printf("line audio in %s\n"
                "onset: first sound heard after the play call, less the file's lead-in (ms)\n"
                "heard: share of the file's sound heard\n"
                "end:   end reported after the file's end was heard (ms; paplay: its exit)\n"
                "pos:   median of reported position less the file time heard then (ms)\n"
                "idle:  a fresh null sink, idle for 1.5 s; warm: right after another stream on it\n\n",
                qPrintable(QDir::cleanPath(dir)));
    std::printf("           | %-22s | %-16s | %-22s | %s\n", "game, idle", "paplay, idle", "game, warm",
                "paplay, warm");
    std::printf("line sound | onset heard   end   pos | onset heard   end | onset heard   end   pos | onset heard   end\n");
    for (int n = 1; n <= 10; ++n) {
        const QString mp3 = QStringLiteral("%1/%2.mp3").arg(dir).arg(n, 3, 10, QLatin1Char('0'));
        QString error;
        const Recording decoded = decodeFile(mp3, &error);
        if (decoded.samples.empty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(mp3), qPrintable(error));
            return 1;
        }
        Reference file;
        file.threshold = 0.05 * loudestWindow(decoded.samples);
        file.span = soundSpan(decoded.samples, file.threshold);
        file.lengthS = double(decoded.samples.size()) / Recording::kRate;
        const QString wav = scratch.filePath(QStringLiteral("%1.wav").arg(n));
        QProcess::execute(QStringLiteral("sox"), {mp3, QStringLiteral("-r"), QStringLiteral("44100"),
                                                  QStringLiteral("-c"), QStringLiteral("2"), wav});

        // A fresh sink, listened to from its start and left idle, for each
        // first play; the second follows it at once.
        Heard oursIdle, oursWarm, paplayIdle, paplayWarm;
        for (const bool oursFirst : {true, false}) {
            ListeningSink sink;
            if (!sink.isValid() || !sink.startRecording()) {
                std::fprintf(stderr, "no PulseAudio server: %s\n", qPrintable(sink.error()));
                return 1;
            }
            QTest::qWait(1500);
            QtAudioBackend audio;
            std::unique_ptr<Sound> sound(audio.createSound(mp3, nullptr));
            QTest::qWait(300); // loaded
            const Play first = oursFirst ? playOurs(sound.get()) : playPaplay(sink, wav);
            const Play second = oursFirst ? playPaplay(sink, wav) : playOurs(sound.get());
            const Recording heard = sink.stopRecording();
            (oursFirst ? oursIdle : paplayIdle) = measure(heard, first, second.playNs, file);
            (oursFirst ? paplayWarm : oursWarm) = measure(heard, second, INT64_MAX, file);
        }
        std::printf("%03d %4.2fs", n, file.span.sound);
        print(oursIdle, true);
        print(paplayIdle, false);
        print(oursWarm, true);
        print(paplayWarm, false);
        std::printf("\n");
        std::fflush(stdout);
    }

    // What a line change costs the event loop: the next line's sound made
    // while the previous plays, the previous stopped, the next played.
    {
        ListeningSink sink;
        QtAudioBackend audio;
        std::vector<double> create, stop, play;
        std::unique_ptr<Sound> previous(audio.createSound(dir + QStringLiteral("/001.mp3"), nullptr));
        SoundChannel *channel = previous->play(0);
        for (int n = 2; n <= 11; ++n) {
            QTest::qWait(300);
            QElapsedTimer t;
            t.start();
            std::unique_ptr<Sound> next(
                audio.createSound(QStringLiteral("%1/%2.mp3").arg(dir).arg(n, 3, 10, QLatin1Char('0')), nullptr));
            create.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            channel->stop();
            stop.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            channel = next->play(0);
            play.push_back(t.nsecsElapsed() / 1e6);
            previous = std::move(next);
        }
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf("\nline change, median of 10 (max): sound made %.2f ms (%.2f), stop %.2f ms (%.2f), play call "
                    "%.2f ms (%.2f)\n",
                    median(create), *std::max_element(create.begin(), create.end()), median(stop),
                    *std::max_element(stop.begin(), stop.end()), median(play),
                    *std::max_element(play.begin(), play.end()));
    }
    return 0;
}
