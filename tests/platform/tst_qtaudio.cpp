#include "platform/qtplatform.h"

#include <QSignalSpy>
#include <QTest>

using namespace parolino;

// Real decoding and completion through Qt Multimedia (a PulseAudio null sink
// in CI). Generous timeouts: the sink reports ends late.
class QtAudioTest : public QObject
{
    Q_OBJECT

private slots:
    void mp3PlaysToItsEnd();
    void stoppedChannelNeverCompletes();
    void missingFileReportsAnErrorAndItsChannelEndsAtOnce();
    void relativePathsResolveAgainstTheExecutable();
    void effectPlaysOverlap();
};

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
    Sound *sound = audio.createSound(QStringLiteral(PAROLINO_FIXTURES "/beep.mp3"), this);
    SoundChannel *channel = sound->play();
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QTest::qWait(50);
    channel->stop();
    QVERIFY(!channel->isPlaying());
    QTest::qWait(1500);
    QCOMPARE(done.count(), 0);
    delete sound;
}

void QtAudioTest::missingFileReportsAnErrorAndItsChannelEndsAtOnce()
{
    QtAudioBackend audio;
    Sound *sound = audio.createSound(QStringLiteral("./snd/nowhere/001.mp3"), this);
    QSignalSpy errors(sound, &Sound::ioError);
    QVERIFY(errors.wait(1000));
    SoundChannel *channel = sound->play();
    QSignalSpy done(channel, &SoundChannel::soundComplete);
    QVERIFY(done.wait(1000));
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
