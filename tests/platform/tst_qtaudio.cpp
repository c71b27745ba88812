#include "platform/qtplatform.h"
#include "support/listeningsink.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

using namespace parolino;

// Real decoding and completion through Qt Multimedia (a PulseAudio null sink
// in CI). Generous timeouts: the sink reports ends late.
class QtAudioTest : public QObject
{
    Q_OBJECT

private slots:
    void lineIsHeardWhole_data();
    void lineIsHeardWhole();
    void mp3PlaysToItsEnd();
    void stoppedChannelNeverCompletes();
    void unreadableFileReportsAnErrorAndItsChannelEndsAtOnce_data();
    void unreadableFileReportsAnErrorAndItsChannelEndsAtOnce();
    void relativePathsResolveAgainstTheExecutable();
    void effectPlaysOverlap();
};

void QtAudioTest::lineIsHeardWhole_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<int>("playsBefore");
    QTest::addColumn<int>("pauseAfterMs"); // stopped there, then played on from its position
    QTest::newRow("from the start, idle sink") << qint64(0) << 0 << 0;
    QTest::newRow("from a position, idle sink") << qint64(1000) << 0 << 0;
    QTest::newRow("again, right after playing") << qint64(0) << 1 << 0;
    QTest::newRow("paused and played on") << qint64(0) << 1 << 1000;
}

// Plays a line file made by tools/gen_line_audio.sh on a null sink of its own
// and listens to the sink's monitor: every sound of the file from startMs on
// must be heard, once, and the end reported only after the last was heard.
// A pause must neither lose nor repeat what was heard.
void QtAudioTest::lineIsHeardWhole()
{
    QFETCH(qint64, startMs);
    QFETCH(int, playsBefore);
    QFETCH(int, pauseAfterMs);
    using namespace parolino::test;
    const QString file = QStringLiteral(PAROLINO_FIXTURES "/line.mp3");

    ListeningSink sink;
    if (!sink.isValid())
        QSKIP(qPrintable(QStringLiteral("no PulseAudio server to listen on: ") + sink.error()));
    QString error;
    Recording decoded = decodeFile(file, &error);
    if (decoded.samples.empty())
        QSKIP(qPrintable(error));
    const double threshold = 0.05 * loudestWindow(decoded.samples);
    decoded.samples.erase(decoded.samples.begin(),
                          decoded.samples.begin() + std::min<std::size_t>(decoded.samples.size(),
                                                                          startMs * Recording::kRate / 1000));
    const SoundSpan expected = soundSpan(decoded.samples, threshold);
    QVERIFY(expected.sound > 0.5);

    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // Recording from the start: a monitor stream started on an idle null sink
    // holds back the next playback by the sink's whole latency.
    QVERIFY2(sink.startRecording(), qPrintable(sink.error()));
    QtAudioBackend audio;
    Sound *sound = audio.createSound(file, this);
    for (int i = 0; i < playsBefore; ++i) {
        QSignalSpy done(sound->play(0), &SoundChannel::soundComplete);
        QVERIFY(done.wait(10000));
    }
    const std::int64_t playNs = now();
    SoundChannel *channel = sound->play(startMs);
    if (pauseAfterMs > 0) {
        QTest::qWait(pauseAfterMs);
        const qint64 position = channel->position();
        QVERIFY(position > startMs);
        channel->stop();
        QTest::qWait(500);
        channel = sound->play(position);
    }
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QVERIFY(done.wait(10000));
    const std::int64_t completedNs = now();
    const qint64 endPosition = channel->position();
    QTest::qWait(500); // whatever is still on its way to the monitor
    const Recording heard = sink.stopRecording();
    delete sound;

    const SoundSpan got = soundSpan(heard.samplesBetween(playNs), threshold);
    QVERIFY2(got.first >= 0, "nothing was heard");
    const QByteArray figures = QStringLiteral("heard %1 s of sound over %2 s, the file has %3 s over %4 s")
                                   .arg(got.sound, 0, 'f', 2).arg(got.length(), 0, 'f', 2)
                                   .arg(expected.sound, 0, 'f', 2).arg(expected.length(), 0, 'f', 2).toUtf8();
    if (pauseAfterMs == 0)
        QVERIFY2(got.length() > 0.9 * expected.length() && got.length() < 1.1 * expected.length(), figures);
    QVERIFY2(got.sound > 0.85 * expected.sound && got.sound < 1.15 * expected.sound, figures);
    // The end comes after the last sound was heard, and the position is past it.
    const std::int64_t lastHeardNs = playNs + std::int64_t(got.last * 1e9);
    QVERIFY2(completedNs > lastHeardNs - 150'000'000,
             qPrintable(QStringLiteral("completion %1 ms before the last sound was heard")
                            .arg((lastHeardNs - completedNs) / 1'000'000)));
    QVERIFY2(endPosition >= startMs + qint64(expected.last * 1000) - 150,
             qPrintable(QStringLiteral("position at the end: %1 ms").arg(endPosition)));
}

void QtAudioTest::mp3PlaysToItsEnd()
{
    QtAudioBackend audio;
    Sound *sound = audio.createSound(QStringLiteral(PAROLINO_FIXTURES "/beep.mp3"), this);
    QSignalSpy errors(sound, &Sound::ioError);
    SoundChannel *channel = sound->play();
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QVERIFY(done.wait(8000));
    QCOMPARE(errors.count(), 0);
    QVERIFY(!channel->isPlaying());
    delete sound;
}

void QtAudioTest::stoppedChannelNeverCompletes()
{
    QtAudioBackend audio;
    // A line long enough to be stopped before its end on a loaded machine.
    Sound *sound = audio.createSound(QStringLiteral(PAROLINO_FIXTURES "/line.mp3"), this);
    SoundChannel *channel = sound->play();
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QTest::qWait(50);
    channel->stop();
    QVERIFY(!channel->isPlaying());
    QTest::qWait(1500);
    QCOMPARE(done.count(), 0);
    delete sound;
}

void QtAudioTest::unreadableFileReportsAnErrorAndItsChannelEndsAtOnce_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not audio") << QByteArray(4096, '\x5a');
}

void QtAudioTest::unreadableFileReportsAnErrorAndItsChannelEndsAtOnce()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("001.mp3"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QtAudioBackend audio;
    Sound *sound = audio.createSound(path, this);
    QSignalSpy errors(sound, &Sound::ioError);
    SoundChannel *channel = sound->play();
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QVERIFY(done.wait(2000));
    QVERIFY(!channel->isPlaying());
    QVERIFY(errors.count() == 1 || errors.wait(1000));
    QCOMPARE(errors.count(), 1);
    // Later plays end at once too.
    QSignalSpy again(sound->play(), &SoundChannel::soundComplete);
    QVERIFY(again.wait(1000));
    delete sound;
}

void QtAudioTest::relativePathsResolveAgainstTheExecutable()
{
    const QString resolved = QtAudioBackend::resolve(QStringLiteral("./snd/snipe/001.mp3"));
    QCOMPARE(resolved, QCoreApplication::applicationDirPath() + QStringLiteral("/snd/snipe/001.mp3"));
    QCOMPARE(QtAudioBackend::resolve(QStringLiteral("/tmp/x.mp3")), QStringLiteral("/tmp/x.mp3"));
}

void QtAudioTest::effectPlaysOverlap()
{
    QtAudioBackend audio;
    Effect *ding = audio.createEffect(QStringLiteral("simpleDing"), QStringLiteral("qrc:/sounds/simpleDing.wav"), this);
    for (int i = 0; i < 8; ++i)
        ding->play(); // more plays than voices: must neither crash nor block
    QTest::qWait(100);
    delete ding;
}

QTEST_MAIN(QtAudioTest)
#include "tst_qtaudio.moc"
