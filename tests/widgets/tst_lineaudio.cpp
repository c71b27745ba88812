/*
 * Runs LineAudio over fake sounds and channels and checks three things: the file path for a line
 * index, when completed() is emitted, and the position reported for resuming. Playback never ends
 * by itself with the plain fakes, so a test fetches the last channel and calls finish() on it. The
 * silent backend covers the opposite case, a channel that is already over when play() hands it
 * out.
 */
#include "support/fakes.h"
#include "app/parolino.h"
#include "widgets/lineaudio.h"

#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// A backend whose files hold nothing to play: each channel has ended by the
// time play() returns.
class SilentAudio : public FakeAudio
{
    class Empty : public FakeSound
    {
    public:
        using FakeSound::FakeSound;
        SoundChannel *play(qint64 startMs) override
        {
            // The channel finishes before the caller holds its pointer, so nobody can have
            // connected to it yet. LineAudio must still report the end of such a line.
            auto *channel = static_cast<FakeChannel *>(FakeSound::play(startMs));
            channel->finish();
            return channel;
        }
    };

public:
    Sound *createSound(const QString &path, QObject *parent) override { return new Empty(this, path, parent); }
};

class LineAudioTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsOfLines_data();
    void pathsOfLines();
    void completion_data();
    void completion();
    void pausedPosition();
};

void LineAudioTest::pathsOfLines_data()
{
    // The index counts from 0 and the file number from 1. Padding fills up to three digits, so
    // index 8 gives 009, while index 99 gives 100 and gains no zero.
    QTest::addColumn<bool>("zeroes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << false << 0 << "./snd/x/1.mp3";
    QTest::newRow("padded") << true << 8 << "./snd/x/009.mp3";
    QTest::newRow("padded past 99") << true << 99 << "./snd/x/100.mp3";
}

void LineAudioTest::pathsOfLines()
{
    QFETCH(bool, zeroes);
    QFETCH(int, index);
    QFETCH(QString, path);
    TestPlatform p;
    Parolino app(p.platform());
    app.audioURLBase = QStringLiteral("./snd/x/");
    app.addZeroesToAudio = zeroes;
    LineAudio audio(&app, nullptr);
    QCOMPARE(audio.path(index), path);
    audio.load(index);
    QCOMPARE(p.audio.createdSounds, QStringList{path});
}

void LineAudioTest::completion_data()
{
    // What happens after line 1 starts playing, and how many completions follow.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("completions");
    QTest::newRow("plays to its end") << "finish" << 1;
    QTest::newRow("stopped") << "stop finish" << 0;
    QTest::newRow("not listened to") << "quiet finish" << 0;
    QTest::newRow("replayed: the first channel ends late") << "replay finishFirst" << 0;
    QTest::newRow("replayed: the second channel ends") << "replay finish" << 1;
    QTest::newRow("next line loaded, old channel ends") << "load finishFirst" << 0;
    QTest::newRow("silent file") << "silent" << 1;
}

void LineAudioTest::completion()
{
    QFETCH(QString, steps);
    QFETCH(int, completions);
    TestPlatform p;
    SilentAudio silent;
    Platform platform = p.platform();
    if (steps == "silent")
        platform.audio = &silent;
    Parolino app(platform);
    LineAudio audio(&app, nullptr);
    QSignalSpy done(&audio, &LineAudio::completed);
    audio.load(0);
    const QStringList list = steps.split(' ');
    // Only the "quiet" row passes false here. The word itself matches no branch of the loop below,
    // so that row goes straight on to "finish".
    audio.play(0, list.first() != "quiet");
    // Here the channel came from the other backend, so p.audio has none to fetch and the test must
    // end first.
    if (steps == "silent") {
        QCOMPARE(done.count(), completions);
        return;
    }
    // Kept before the steps run, because a replay makes a new channel and lastChannel() then no
    // longer returns this one.
    FakeChannel *first = p.audio.lastChannel();
    for (const QString &step : list) {
        if (step == "finish")
            p.audio.lastChannel()->finish();
        else if (step == "finishFirst")
            first->finish();
        else if (step == "stop")
            audio.stop();
        else if (step == "replay")
            audio.play(0);
        else if (step == "load")
            audio.load(1);
    }
    QCOMPARE(done.count(), completions);
}

void LineAudioTest::pausedPosition()
{
    TestPlatform p;
    Parolino app(p.platform());
    LineAudio audio(&app, nullptr);
    QCOMPARE(audio.pausedPosition(), -1); // nothing loaded
    audio.load(3);
    audio.play(0);
    p.audio.lastChannel()->setPosition(1250);
    QCOMPARE(audio.pausedPosition(), 1250);
    p.audio.lastChannel()->finish();
    QCOMPARE(audio.pausedPosition(), -1); // over: nothing to resume
    // A line that has ended can be played again without another load().
    audio.play(400);
    QCOMPARE(p.audio.lastChannel()->startPosition(), 400);
    audio.stop();
    QCOMPARE(audio.pausedPosition(), -1);
    QVERIFY(p.audio.lastChannel()->wasStopped());
}

QTEST_GUILESS_MAIN(LineAudioTest)
#include "tst_lineaudio.moc"
