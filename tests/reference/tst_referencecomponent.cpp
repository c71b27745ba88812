#include "reference/referenceharness.h"
#include "reference/referenceswitches.h"
#include "support/realstories.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>

using namespace parolino;
using namespace parolino::test;

namespace {

enum Order { TargetFirst, NativeFirst };
enum Mode { Auto, Manual };

// Puts a fresh screen into the asked mode and order by touching its switches.
void setUp(ReferenceHarness &h, Mode mode, Order order)
{
    if (mode == Manual)
        h.c()->onAutoSwitchPressed();
    if (order == NativeFirst)
        h.c()->onTargetSwitchPressed();
}

// One step of a chain and what the screen shows after it.
struct Step {
    enum Kind { Wait, EndAudio } kind;
    int ms;
    int lineNum;
    bool revealed;
    int audioLine; // 1-based number of the line whose audio plays, 0 for silence
};

// A backend whose every playback ends inside play(), before anyone listens.
class InstantlySilentAudio : public AudioBackend
{
public:
    class Channel : public SoundChannel
    {
    public:
        using SoundChannel::SoundChannel;
        qint64 position() const override { return 0; }
        bool isPlaying() const override { return false; }
        void stop() override {}
    };
    class Silent : public Sound
    {
    public:
        Silent(const QString &path, InstantlySilentAudio *owner, QObject *parent)
            : Sound(parent), m_path(path), m_owner(owner) {}
        QString path() const override { return m_path; }
        SoundChannel *play(qint64) override
        {
            auto *channel = new Channel(this);
            ++m_owner->plays;
            emit channel->soundComplete();
            return channel;
        }

    private:
        QString m_path;
        InstantlySilentAudio *m_owner;
    };
    Sound *createSound(const QString &path, QObject *parent) override { return new Silent(path, this, parent); }
    Effect *createEffect(const QString &name, const QString &resource, QObject *parent) override
    {
        return fakes.createEffect(name, resource, parent);
    }
    int plays = 0;
    FakeAudio fakes;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Mode)

class ReferenceComponentTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstLineInAutoModeTargetFirst();
    void textForms_data();
    void textForms();
    void autoChain_data();
    void autoChain();
    void silentLinesNeverStallTheAutoChain_data();
    void silentLinesNeverStallTheAutoChain();
    void touchRevealAndNext_data();
    void touchRevealAndNext();
    void switchesRestartTheCurrentLine_data();
    void switchesRestartTheCurrentLine();
    void languageFaces_data();
    void languageFaces();
    void unrecognizedLanguageKeepsTheScreenFromStarting_data();
    void unrecognizedLanguageKeepsTheScreenFromStarting();
    void pauseInAWaitRestartsItsTimerInFull_data();
    void pauseInAWaitRestartsItsTimerInFull();
    void pauseDuringLineAudioResumesFromItsPosition_data();
    void pauseDuringLineAudioResumesFromItsPosition();
    void pauseBeforeAnySoundRestoresNothing();
    void pauseMenuShowsTheLineNumber();
    void changeLineListOpensOnTheCurrentLineAndStartsNothing();
    void changeLineListPassesOverEmptyPositions();
    void stepsPassOverEmptyPositions_data();
    void stepsPassOverEmptyPositions();
    void everyLineOfTheShippedScriptsOnce_data();
    void everyLineOfTheShippedScriptsOnce();
    void choosingLinesEntersEachAtOnce_data();
    void choosingLinesEntersEachAtOnce();
    void listOpenedWithoutAChoiceStillRestoresThePause();
    void resumeRemovesTheMenu();
    void mainMenuGoesHomeAndSilencesTheScreen_data();
    void mainMenuGoesHomeAndSilencesTheScreen();
    void endOfStoryKeepsTheLastLine_data();
    void endOfStoryKeepsTheLastLine();
    void emptyScriptReadsNoLine();
    void destroyedScreenStopsEverything_data();
    void destroyedScreenStopsEverything();
};

void ReferenceComponentTest::opensOnTheFirstLineInAutoModeTargetFirst()
{
    ReferenceHarness h(plainScript(3));
    QVERIFY(h.c());
    QCOMPARE(h.c()->autoSwitch->state(), QStringLiteral("Auto"));
    QCOMPARE(h.c()->targetSwitch->state(), QStringLiteral("French"));
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.top(), QStringLiteral("cible 1"));
    QCOMPARE(h.bottom(), QString());
    QCOMPARE(h.button(), QStringLiteral("show"));
    QVERIFY(!h.c()->bottomLineShowing);
    QCOMPARE(h.platform.audio.createdSounds, QStringList{ReferenceHarness::path(1)});
    QVERIFY(h.channelOf(1) && h.channelOf(1)->isPlaying());
    QCOMPARE(h.channelOf(1)->startPosition(), 0);
    QCOMPARE(h.runningTimers(), 0);
    QCOMPARE(h.c()->audioPositionBeforePause, -1);
}

void ReferenceComponentTest::textForms_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("native");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("nativeShown");
    QTest::addColumn<QString>("targetShown");

    const QString spans = QStringLiteral("<font color='#333399'>The_old</font> man <font color='#0000aa'>said</font>_so.");
    const QString unclosed = QStringLiteral("He ran <font color='#333399'>far_away.");
    for (Order order : {TargetFirst, NativeFirst}) {
        const char *o = order == TargetFirst ? "target first" : "native first";
        QTest::addRow("%s, spans and joiners", o) << order << spans << QStringLiteral("Le_vieil homme l'a_dit.")
                                                 << QStringLiteral("The old man said so.")
                                                 << QStringLiteral("Le vieil homme l'a dit.");
        QTest::addRow("%s, opener without closer", o) << order << unclosed << QStringLiteral("Il_courut loin.")
                                                     << QStringLiteral("He ran far away.")
                                                     << QStringLiteral("Il courut loin.");
    }
}

void ReferenceComponentTest::textForms()
{
    QFETCH(Order, order);
    QFETCH(QString, native);
    QFETCH(QString, target);
    QFETCH(QString, nativeShown);
    QFETCH(QString, targetShown);

    ReferenceHarness h({line(native, target), line(QStringLiteral("b"), QStringLiteral("b"))});
    setUp(h, Manual, order);
    h.c()->onShowAndNextLineButtonPressed();
    QCOMPARE(h.top(), order == TargetFirst ? targetShown : nativeShown);
    QCOMPARE(h.bottom(), order == TargetFirst ? nativeShown : targetShown);
    // Neither line is coloured.
    for (LineDisplay *lineItem : {h.c()->topLine, h.c()->bottomLine}) {
        ScaleTextArea *area = lineItem->textArea;
        QCOMPARE(area->color(), ScaleTextArea::NO_COLOR);
        QVERIFY2(!area->htmlText().contains(QLatin1String("333399"), Qt::CaseInsensitive), qPrintable(area->htmlText()));
        QVERIFY(!area->htmlText().contains(QLatin1String("0000aa"), Qt::CaseInsensitive));
    }
}

void ReferenceComponentTest::autoChain_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QList<Step>>("steps");

    QTest::newRow("target first") << TargetFirst
                                  << QList<Step>{{Step::Wait, 60000, 0, false, 1},  // waits for the audio
                                                 {Step::EndAudio, 0, 0, false, 0},
                                                 {Step::Wait, 3999, 0, false, 0},
                                                 {Step::Wait, 1, 0, true, 0},       // native revealed
                                                 {Step::Wait, 5999, 0, true, 0},
                                                 {Step::Wait, 1, 1, false, 2},      // next line, its audio
                                                 {Step::EndAudio, 0, 1, false, 0},
                                                 {Step::Wait, 4000, 1, true, 0},
                                                 {Step::Wait, 6000, 2, false, 3}};
    QTest::newRow("native first") << NativeFirst
                                  << QList<Step>{{Step::Wait, 7999, 0, false, 0},   // silence
                                                 {Step::Wait, 1, 0, true, 1},       // target revealed, audio
                                                 {Step::Wait, 60000, 0, true, 1},   // waits for the audio
                                                 {Step::EndAudio, 0, 0, true, 0},
                                                 {Step::Wait, 1999, 0, true, 0},
                                                 {Step::Wait, 1, 1, false, 0},      // next line, silent
                                                 {Step::Wait, 8000, 1, true, 2},
                                                 {Step::EndAudio, 0, 1, true, 0},
                                                 {Step::Wait, 2000, 2, false, 0}};
}

void ReferenceComponentTest::autoChain()
{
    QFETCH(Order, order);
    QFETCH(QList<Step>, steps);

    ReferenceHarness h(plainScript(5));
    setUp(h, Auto, order);
    int index = 0;
    for (const Step &step : steps) {
        if (step.kind == Step::Wait) {
            h.advance(step.ms);
        } else {
            QVERIFY2(h.playing().size() == 1, "an audio to end");
            h.playing().constFirst()->finish();
        }
        const QByteArray where = "step " + QByteArray::number(index++);
        QVERIFY2(h.c()->lineNum == step.lineNum, where);
        QVERIFY2(h.c()->bottomLineShowing == step.revealed, where);
        QVERIFY2(h.button() == (step.revealed ? QLatin1String("next") : QLatin1String("show")), where);
        QVERIFY2(h.bottom().isEmpty() != step.revealed, where);
        const QList<FakeChannel *> playing = h.playing();
        QVERIFY2(playing.size() == (step.audioLine ? 1 : 0), where);
        if (step.audioLine)
            QVERIFY2(playing.first()->sound()->path() == ReferenceHarness::path(step.audioLine), where);
        // An undisturbed chain runs at most one timer at a time.
        QVERIFY2(h.runningTimers() <= 1, where);
    }
}

void ReferenceComponentTest::silentLinesNeverStallTheAutoChain_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("endsInsidePlay");
    QTest::newRow("target first, load error then end") << TargetFirst << false;
    QTest::newRow("native first, load error then end") << NativeFirst << false;
    QTest::newRow("target first, ends before listened to") << TargetFirst << true;
    QTest::newRow("native first, ends before listened to") << NativeFirst << true;
}

void ReferenceComponentTest::silentLinesNeverStallTheAutoChain()
{
    QFETCH(Order, order);
    QFETCH(bool, endsInsidePlay);

    InstantlySilentAudio silent;
    ReferenceHarness h(plainScript(4), Parolino::FRENCH, endsInsidePlay ? &silent : nullptr);
    // The fake audio: every missing file reports its error, and its playback
    // ends as soon as the event loop runs.
    auto endSilentPlaybacks = [&] {
        for (const auto &sound : h.platform.audio.sounds)
            if (sound)
                sound->failLoad();
        for (FakeChannel *ch : h.playing())
            ch->finish();
    };
    setUp(h, Auto, order);
    for (int i = 0; i < 3; ++i) {
        endSilentPlaybacks();
        h.advance(order == TargetFirst ? 4000 : 8000);
        QVERIFY(h.c()->bottomLineShowing);
        endSilentPlaybacks();
        h.advance(order == TargetFirst ? 6000 : 2000);
        QCOMPARE(h.c()->lineNum, i + 1);
        QVERIFY(!h.c()->bottomLineShowing);
    }
    if (endsInsidePlay)
        QVERIFY(silent.plays >= 3);
}

void ReferenceComponentTest::touchRevealAndNext_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("audioAtEntry");
    QTest::addColumn<bool>("audioAfterReveal");
    QTest::addColumn<int>("timersAtEntry");

    QTest::newRow("auto, target first") << Auto << TargetFirst << true << false << 0;
    QTest::newRow("auto, native first") << Auto << NativeFirst << false << false << 1;
    QTest::newRow("manual, target first") << Manual << TargetFirst << true << true << 0;
    QTest::newRow("manual, native first") << Manual << NativeFirst << false << false << 0;
}

void ReferenceComponentTest::touchRevealAndNext()
{
    QFETCH(Mode, mode);
    QFETCH(Order, order);
    QFETCH(bool, audioAtEntry);
    QFETCH(bool, audioAfterReveal);
    QFETCH(int, timersAtEntry);

    ReferenceHarness h(plainScript(3));
    setUp(h, mode, order);
    const QString first = order == TargetFirst ? QStringLiteral("cible 1") : QStringLiteral("native 1");
    const QString second = order == TargetFirst ? QStringLiteral("native 1") : QStringLiteral("cible 1");

    // Entering: the sound is made in every case, played only target-first.
    QCOMPARE(h.platform.audio.createdSounds.last(), ReferenceHarness::path(1));
    QCOMPARE(h.top(), first);
    QCOMPARE(h.playing().size(), audioAtEntry ? 1 : 0);
    QCOMPARE(h.runningTimers(), timersAtEntry);

    h.advance(1000);
    h.c()->onShowAndNextLineButtonPressed();
    QCOMPARE(h.bottom(), second);
    QCOMPARE(h.button(), QStringLiteral("next"));
    QCOMPARE(h.playing().size(), audioAfterReveal ? 1 : 0);
    if (audioAtEntry && !audioAfterReveal)
        QVERIFY(h.channelOf(1)->wasStopped());
    // A reveal by touch starts nothing: the line waits for the next touch.
    QCOMPARE(h.runningTimers(), 0);
    h.advance(120000);
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.button(), QStringLiteral("next"));

    FakeChannel *previous = h.channelOf(1);
    h.c()->onShowAndNextLineButtonPressed();
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.top(), order == TargetFirst ? QStringLiteral("cible 2") : QStringLiteral("native 2"));
    QCOMPARE(h.bottom(), QString());
    QCOMPARE(h.button(), QStringLiteral("show"));
    if (previous)
        QVERIFY(!previous->isPlaying());
    QCOMPARE(h.playing().size(), audioAtEntry ? 1 : 0);
    if (audioAtEntry)
        QCOMPARE(h.playing().first()->sound()->path(), ReferenceHarness::path(2));
    QCOMPARE(h.runningTimers(), timersAtEntry);
    // The next line's chain starts at its first step in Auto mode only.
    if (audioAtEntry) {
        h.playing().first()->finish();
        QCOMPARE(h.runningTimers(), mode == Auto ? 1 : 0);
        h.advance(4000);
        QCOMPARE(h.c()->bottomLineShowing, mode == Auto);
    }
}

void ReferenceComponentTest::switchesRestartTheCurrentLine_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("flipOrder"); // else the mode
    QTest::addColumn<QString>("orderFace");
    QTest::addColumn<QString>("modeFace");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("timers");
    QTest::addColumn<bool>("inWait"); // mid-line: in the 4000 ms wait, else revealed by touch

    QTest::newRow("order, auto") << Auto << true << "English" << "Auto" << "native 2" << false << 1 << false;
    QTest::newRow("order, auto, in a wait") << Auto << true << "English" << "Auto" << "native 2" << false << 1 << true;
    QTest::newRow("order, manual") << Manual << true << "English" << "Manual" << "native 2" << false << 0 << false;
    QTest::newRow("mode, from auto") << Auto << false << "French" << "Manual" << "cible 2" << true << 0 << false;
    QTest::newRow("mode, from auto, in a wait") << Auto << false << "French" << "Manual" << "cible 2" << true << 0 << true;
    QTest::newRow("mode, from manual") << Manual << false << "French" << "Auto" << "cible 2" << true << 0 << false;
}

void ReferenceComponentTest::switchesRestartTheCurrentLine()
{
    QFETCH(Mode, mode);
    QFETCH(bool, flipOrder);
    QFETCH(QString, orderFace);
    QFETCH(QString, modeFace);
    QFETCH(QString, top);
    QFETCH(bool, audio);
    QFETCH(int, timers);
    QFETCH(bool, inWait);

    ReferenceHarness h(plainScript(3));
    setUp(h, mode, TargetFirst);
    h.c()->onShowAndNextLineButtonPressed();
    h.c()->onShowAndNextLineButtonPressed(); // line 2, its audio playing
    h.advance(500);
    FakeChannel *before = h.channelOf(2);
    if (inWait) {
        before->finish();
        h.advance(1000);
        QCOMPARE(h.runningTimers(), 1);
    } else {
        h.c()->onShowAndNextLineButtonPressed(); // revealed
    }
    const int soundsBefore = h.platform.audio.createdSounds.size();

    if (flipOrder)
        h.c()->onTargetSwitchPressed();
    else
        h.c()->onAutoSwitchPressed();

    QCOMPARE(h.c()->targetSwitch->state(), orderFace);
    QCOMPARE(h.c()->autoSwitch->state(), modeFace);
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.top(), top);
    QCOMPARE(h.bottom(), QString());
    QCOMPARE(h.button(), QStringLiteral("show"));
    QVERIFY(!h.c()->bottomLineShowing);
    QVERIFY(!before->isPlaying());
    QCOMPARE(h.platform.audio.createdSounds.size(), soundsBefore + 1);
    QCOMPARE(h.playing().size(), audio ? 1 : 0);
    if (audio) {
        QVERIFY(h.playing().first() != before);
        QCOMPARE(h.playing().first()->startPosition(), 0);
    }
    QCOMPARE(h.runningTimers(), timers);
    // Nothing of the interrupted chain is left to move the line on.
    h.advance(mode == Auto && !flipOrder ? 60000 : 0);
    QCOMPARE(h.c()->lineNum, 1);
    QVERIFY(!h.c()->bottomLineShowing || (mode == Auto && flipOrder));

    // A second touch flips the face back and restarts the line once more.
    if (flipOrder)
        h.c()->onTargetSwitchPressed();
    else
        h.c()->onAutoSwitchPressed();
    QCOMPARE(h.c()->targetSwitch->state(), QStringLiteral("French"));
    QCOMPARE(h.c()->autoSwitch->state(), mode == Auto ? QStringLiteral("Auto") : QStringLiteral("Manual"));
    QCOMPARE(h.top(), QStringLiteral("cible 2"));
    QCOMPARE(h.playing().size(), 1);
}

void ReferenceComponentTest::languageFaces_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("face");
    QTest::newRow("German") << Parolino::GERMAN << "German";
    QTest::newRow("Spanish") << Parolino::SPANISH << "Spanish";
    QTest::newRow("French") << Parolino::FRENCH << "French";
    QTest::newRow("Russian") << Parolino::RUSSIAN << "Russian";
    QTest::newRow("Japanese") << Parolino::JAPANESE << "Japanese";
    QTest::newRow("Arabic") << Parolino::ARABIC << "Arabic";
}

void ReferenceComponentTest::languageFaces()
{
    QFETCH(int, language);
    QFETCH(QString, face);
    ReferenceHarness h(plainScript(2), language);
    FirstLanguageSwitch *sw = h.c()->targetSwitch;
    QCOMPARE(sw->state(), face);
    QVERIFY(sw->targetLanguageSelected());
    sw->flipSetting();
    QCOMPARE(sw->state(), QStringLiteral("English"));
    QVERIFY(!sw->targetLanguageSelected());
    sw->flipSetting();
    QCOMPARE(sw->state(), face);
}

void ReferenceComponentTest::unrecognizedLanguageKeepsTheScreenFromStarting_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Korean ESL") << Parolino::KOREAN_ESL;
    QTest::newRow("Chinese") << Parolino::CHINESE;
    QTest::newRow("Italian") << Parolino::ITALIAN;
    QTest::newRow("Portuguese") << Parolino::PORTUGUESE;
}

void ReferenceComponentTest::unrecognizedLanguageKeepsTheScreenFromStarting()
{
    QFETCH(int, language);
    QTest::ignoreMessage(QtWarningMsg, "unrecognized language");
    QTest::ignoreMessage(QtWarningMsg, "unrecognized language");
    ReferenceHarness h(plainScript(2), language);
    QVERIFY(h.c());
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
    QCOMPARE(h.top(), QString());
    QCOMPARE(h.c()->targetSwitch->state(), QStringLiteral("English"));
    QCOMPARE(h.platform.clock.pendingCount(), 0);

    // Written from QML, the setting reports the error instead of throwing
    // it into the engine.
    FirstLanguageSwitch *sw = h.c()->targetSwitch;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized language");
    QQmlExpression write(qmlContext(sw), sw, QStringLiteral("targetLanguageSelected = true"));
    write.evaluate();
    QVERIFY(!write.hasError());
    QCOMPARE(sw->state(), QStringLiteral("English"));
}

void ReferenceComponentTest::pauseInAWaitRestartsItsTimerInFull_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<int>("revealsBefore"); // touches of nothing: steps of the chain to run first
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("into");
    QTest::addColumn<int>("lineAfter");
    QTest::addColumn<bool>("revealedAfter");

    QTest::newRow("4000 ms, audio to reveal") << TargetFirst << 1 << 4000 << 2500 << 0 << true;
    QTest::newRow("6000 ms, reveal to next line") << TargetFirst << 2 << 6000 << 5000 << 1 << false;
    QTest::newRow("8000 ms, entry to reveal") << NativeFirst << 0 << 8000 << 7999 << 0 << true;
    QTest::newRow("2000 ms, audio to next line") << NativeFirst << 2 << 2000 << 1000 << 1 << false;
}

void ReferenceComponentTest::pauseInAWaitRestartsItsTimerInFull()
{
    QFETCH(Order, order);
    QFETCH(int, revealsBefore);
    QFETCH(int, delay);
    QFETCH(int, into);
    QFETCH(int, lineAfter);
    QFETCH(bool, revealedAfter);

    ReferenceHarness h(plainScript(3));
    setUp(h, Auto, order);
    // Run the chain up to the wait under test.
    if (order == TargetFirst) {
        h.channelOf(1)->finish();
        if (revealsBefore == 2)
            h.advance(4000);
    } else if (revealsBefore == 2) {
        h.advance(8000);
        h.channelOf(1)->finish();
    }
    h.advance(into);
    const bool revealedBefore = h.c()->bottomLineShowing;
    const int channelsBefore = h.platform.audio.channels.size();

    ReferencePauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(h.c()->timerRunningBeforePause->delay(), delay);
    QCOMPARE(h.c()->audioPositionBeforePause, -1);
    QCOMPARE(h.runningTimers(), 0);
    h.advance(600000);
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.c()->bottomLineShowing, revealedBefore);

    menu->onResumeClicked();
    // The line that ended is not heard again.
    QCOMPARE(h.platform.audio.channels.size(), channelsBefore);
    QCOMPARE(h.c()->timerRunningBeforePause, nullptr);
    h.advance(delay - 1);
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.c()->bottomLineShowing, revealedBefore);
    h.advance(1);
    QCOMPARE(h.c()->lineNum, lineAfter);
    QCOMPARE(h.c()->bottomLineShowing, revealedAfter);
}

void ReferenceComponentTest::pauseDuringLineAudioResumesFromItsPosition_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Order>("order");
    QTest::addColumn<int>("timerAfterEnd"); // 0: none

    QTest::newRow("auto, target first") << Auto << TargetFirst << 4000;
    QTest::newRow("auto, native first") << Auto << NativeFirst << 2000;
    QTest::newRow("manual, target first") << Manual << TargetFirst << 0;
}

void ReferenceComponentTest::pauseDuringLineAudioResumesFromItsPosition()
{
    QFETCH(Mode, mode);
    QFETCH(Order, order);
    QFETCH(int, timerAfterEnd);

    ReferenceHarness h(plainScript(3));
    setUp(h, mode, order);
    if (order == NativeFirst)
        h.advance(8000);
    FakeChannel *paused = h.channelOf(1);
    QVERIFY(paused && paused->isPlaying());
    paused->setPosition(1500);

    ReferencePauseMenu *menu = h.pause();
    QVERIFY(paused->wasStopped());
    QCOMPARE(h.c()->audioPositionBeforePause, 1500);
    QCOMPARE(h.c()->timerRunningBeforePause, nullptr);
    h.advance(600000);
    QVERIFY(h.playing().isEmpty());

    menu->onResumeClicked();
    FakeChannel *resumed = h.channelOf(1);
    QVERIFY(resumed != paused);
    QVERIFY(resumed->isPlaying());
    QCOMPARE(resumed->startPosition(), 1500);
    QCOMPARE(h.c()->audioPositionBeforePause, -1);
    QCOMPARE(h.runningTimers(), 0);

    resumed->finish();
    QCOMPARE(h.runningTimers(), timerAfterEnd ? 1 : 0);
    if (timerAfterEnd) {
        h.advance(timerAfterEnd);
        // target first: the native text shows; native first: the next line.
        QCOMPARE(h.c()->lineNum, order == TargetFirst ? 0 : 1);
        QCOMPARE(h.c()->bottomLineShowing, order == TargetFirst);
    }
}

void ReferenceComponentTest::pauseBeforeAnySoundRestoresNothing()
{
    ReferenceHarness h(plainScript(3));
    FakeChannel *first = h.channelOf(1);
    QCOMPARE(first->position(), 0);
    ReferencePauseMenu *menu = h.pause();
    QCOMPARE(h.c()->audioPositionBeforePause, -1);
    menu->onResumeClicked();
    QCOMPARE(h.platform.audio.channels.size(), 1);
    QCOMPARE(h.runningTimers(), 0);
    // Nothing is left to end the line: it waits for a touch.
    h.advance(600000);
    QCOMPARE(h.c()->lineNum, 0);
    QVERIFY(!h.c()->bottomLineShowing);
    h.c()->onShowAndNextLineButtonPressed();
    QVERIFY(h.c()->bottomLineShowing);
}

void ReferenceComponentTest::pauseMenuShowsTheLineNumber()
{
    ReferenceHarness h(plainScript(50));
    h.c()->gotoLine(41);
    ReferencePauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->state(), ReferencePauseMenu::BASE);
    QCOMPARE(dynamic_cast<ReferenceComponent *>(menu->lineOwner()), h.c());
    QCOMPARE(menu->lineNumButton->lineNum(), 42);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/50"));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->size(), h.c()->size());
    // The creation step may run again and changes nothing.
    menu->onCreationComplete();
    QCOMPARE(menu->lineNumButton->lineNum(), 42);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/50"));
}

void ReferenceComponentTest::changeLineListOpensOnTheCurrentLineAndStartsNothing()
{
    StoryScript script = plainScript(5);
    script[0] = line(QStringLiteral("<font color='#333399'>One</font>"), QStringLiteral("Un_deux trois"));
    ReferenceHarness h(script);
    h.c()->gotoLine(2);
    h.channelOf(3)->setPosition(800);
    ReferencePauseMenu *menu = h.pause();
    const int sounds = h.platform.audio.createdSounds.size();
    const int channels = h.platform.audio.channels.size();
    QSignalSpy lineChanges(h.c(), &ReferenceComponent::lineNumChanged);

    menu->onChangeLinePressed();
    QCOMPARE(menu->state(), ReferencePauseMenu::CHANGE_LINE_NUM);
    const QVariantList rows = menu->spinnerList->property("rows").toList();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].toMap().value("name").toString(), QStringLiteral("1: Un_deux trois"));
    QCOMPARE(rows[0].toMap().value("id").toInt(), 1);
    QCOMPARE(rows[4].toMap().value("name").toString(), QStringLiteral("5: cible_5"));
    QCOMPARE(menu->spinnerList->property("selectedIndex").toInt(), 2);
    QCOMPARE(lineChanges.count(), 0);
    QCOMPARE(h.platform.audio.createdSounds.size(), sounds);
    QCOMPARE(h.platform.audio.channels.size(), channels);
    QCOMPARE(h.c()->audioPositionBeforePause, 800);
}

// A script with empty positions: the list offers only lines, numbered as in
// the script, and a row enters the line it names.
void ReferenceComponentTest::changeLineListPassesOverEmptyPositions()
{
    StoryScript script = plainScript(6);
    script[1] = MovieLine{};
    script[2] = MovieLine{};
    ReferenceHarness h(script);
    h.c()->gotoLine(3);
    ReferencePauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    QCOMPARE(menu->spinnerList->rowList().size(), 4);
    QStringList names;
    for (const SpinnerList::Row &row : menu->spinnerList->rowList())
        names << row.name;
    QCOMPARE(names, (QStringList{"1: cible_1", "4: cible_4", "5: cible_5", "6: cible_6"}));
    QCOMPARE(menu->spinnerList->selectedIndex(), 1);
    menu->spinnerList->settle(2);
    QCOMPARE(h.c()->lineNum, 4);
    QCOMPARE(h.lastChannel()->sound()->path(), ReferenceHarness::path(5));
}

namespace {

// Moves the screen past its current line as its mode and order do.
void stepOn(ReferenceHarness &h, Mode mode, Order order)
{
    const int number = h.c()->lineNum + 1;
    if (mode == Manual) {
        h.c()->onShowAndNextLineButtonPressed();
        h.c()->onShowAndNextLineButtonPressed();
    } else if (order == TargetFirst) {
        if (FakeChannel *ch = h.channelOf(number))
            ch->finish();
        h.advance(4000 + 6000);
    } else {
        h.advance(8000);
        if (FakeChannel *ch = h.channelOf(number))
            ch->finish();
        h.advance(2000);
    }
}

// The lines entered from the current one on, each step once, until one
// stays.
QList<int> linesUntilTheEnd(ReferenceHarness &h, Mode mode, Order order)
{
    QList<int> lines{h.c()->lineNum};
    for (qsizetype step = 0; step <= h.app->movieData->size(); ++step) {
        stepOn(h, mode, order);
        if (h.c()->lineNum == lines.last())
            break;
        lines.append(h.c()->lineNum);
    }
    return lines;
}

} // namespace

void ReferenceComponentTest::stepsPassOverEmptyPositions_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("entered"); // the index asked for once the screen is set up
    QTest::addColumn<QList<int>>("lines");

    const QList<int> across{0, 2, 3, 6};
    QTest::newRow("manual, target first") << Manual << TargetFirst << "x.xx..x" << 0 << across;
    QTest::newRow("manual, native first") << Manual << NativeFirst << "x.xx..x" << 0 << across;
    QTest::newRow("auto, target first") << Auto << TargetFirst << "x.xx..x" << 0 << across;
    QTest::newRow("auto, native first") << Auto << NativeFirst << "x.xx..x" << 0 << across;
    QTest::newRow("asked for a hole") << Manual << TargetFirst << "x.xx..x" << 4 << QList<int>{6};
    QTest::newRow("script opens with holes") << Auto << TargetFirst << "..xx" << 0 << QList<int>{2, 3};
    QTest::newRow("holes end the script") << Auto << NativeFirst << "xx.." << 0 << QList<int>{0, 1};
    QTest::newRow("holes end the script, manual") << Manual << TargetFirst << "xx.." << 0 << QList<int>{0, 1};
}

void ReferenceComponentTest::stepsPassOverEmptyPositions()
{
    QFETCH(Mode, mode);
    QFETCH(Order, order);
    QFETCH(QString, pattern);
    QFETCH(int, entered);
    QFETCH(QList<int>, lines);

    ReferenceHarness h(holedScript(pattern));
    setUp(h, mode, order);
    if (entered != 0)
        h.c()->gotoLine(entered);
    const qsizetype firstSound = h.platform.audio.createdSounds.size() - 1;
    QCOMPARE(linesUntilTheEnd(h, mode, order), lines);

    // Each line's own audio, numbered by its position, and none of a hole.
    QStringList paths;
    for (int index : lines)
        paths << ReferenceHarness::path(index + 1);
    QCOMPARE(h.platform.audio.createdSounds.mid(firstSound), paths);
    const int last = lines.last();
    QCOMPARE(h.top(), order == TargetFirst ? QStringLiteral("cible %1").arg(last + 1)
                                           : QStringLiteral("native %1").arg(last + 1));
    QCOMPARE(h.bottom(), order == TargetFirst ? QStringLiteral("native %1").arg(last + 1)
                                              : QStringLiteral("cible %1").arg(last + 1));
    QCOMPARE(h.runningTimers(), 0);
}

void ReferenceComponentTest::everyLineOfTheShippedScriptsOnce_data()
{
    realStoryRows();
}

void ReferenceComponentTest::everyLineOfTheShippedScriptsOnce()
{
    QFETCH(QString, story);
    const RealStory real = realStory(story);
    ReferenceHarness h(real.script, real.language);
    h.app->usesLatinAlphabet = real.latin;
    setUp(h, Manual, TargetFirst);
    QCOMPARE(linesUntilTheEnd(h, Manual, TargetFirst), storylines::playableIndices(real.script));
    QStringList paths;
    for (int index : storylines::playableIndices(real.script))
        paths << ReferenceHarness::path(index + 1);
    // The first line was entered twice: as the screen opened and by the switch.
    QCOMPARE(h.platform.audio.createdSounds.mid(1), paths);
}

void ReferenceComponentTest::choosingLinesEntersEachAtOnce_data()
{
    QTest::addColumn<Order>("order");
    QTest::newRow("target first") << TargetFirst;
    QTest::newRow("native first") << NativeFirst;
}

void ReferenceComponentTest::choosingLinesEntersEachAtOnce()
{
    QFETCH(Order, order);
    ReferenceHarness h(plainScript(10));
    setUp(h, Auto, order);
    // Paused with something to restore: a playing audio or a running timer.
    if (order == TargetFirst)
        h.channelOf(1)->setPosition(1500);
    else
        h.advance(3000);
    ReferencePauseMenu *menu = h.pause();
    QVERIFY(h.c()->audioPositionBeforePause != -1 || h.c()->timerRunningBeforePause);
    menu->onChangeLinePressed();

    FakeChannel *previous = nullptr;
    for (int index : {3, 7}) {
        menu->spinnerList->settle(index);
        QCOMPARE(h.c()->lineNum, index);
        QCOMPARE(h.top(), order == TargetFirst ? QStringLiteral("cible %1").arg(index + 1)
                                               : QStringLiteral("native %1").arg(index + 1));
        QCOMPARE(h.c()->audioPositionBeforePause, -1);
        QCOMPARE(h.c()->timerRunningBeforePause, nullptr);
        if (previous)
            QVERIFY(previous->wasStopped());
        if (order == TargetFirst) {
            QCOMPARE(h.playing().size(), 1);
            QCOMPARE(h.playing().first()->sound()->path(), ReferenceHarness::path(index + 1));
            previous = h.playing().first();
        } else {
            QVERIFY(h.playing().isEmpty());
            QCOMPARE(h.runningTimers(), 1);
            QVERIFY(h.c()->autoTimerForNativeFirstInitialPause->running());
        }
    }
    QCOMPARE(menu->state(), ReferencePauseMenu::CHANGE_LINE_NUM);
    QCOMPARE(menu->lineNumButton->lineNum(), 1);

    // The chain of the chosen line runs under the menu.
    if (order == TargetFirst)
        h.playing().first()->finish();
    else
        h.advance(8000);
    QVERIFY(order == TargetFirst ? h.runningTimers() == 1 : h.c()->bottomLineShowing);

    const int channels = h.platform.audio.channels.size();
    menu->onResumeClicked();
    // Nothing of line 1 comes back.
    QCOMPARE(h.platform.audio.channels.size(), channels);
    QVERIFY(h.channelOf(1) == nullptr || !h.channelOf(1)->isPlaying());
    QVERIFY(h.runningTimers() <= 1);
    QCOMPARE(h.c()->lineNum, 7);
}

void ReferenceComponentTest::listOpenedWithoutAChoiceStillRestoresThePause()
{
    ReferenceHarness h(plainScript(4));
    h.channelOf(1)->setPosition(1500);
    ReferencePauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    menu->onResumeTouched();
    QCOMPARE(h.channelOf(1)->startPosition(), 1500);
    QVERIFY(h.channelOf(1)->isPlaying());
    QCOMPARE(h.c()->lineNum, 0);
}

void ReferenceComponentTest::resumeRemovesTheMenu()
{
    ReferenceHarness h(plainScript(4));
    ReferencePauseMenu *menu = h.pause();
    QVERIFY(h.openMenu() == menu);
    QVERIFY(h.c()->childItems().contains(menu));
    QPointer<ReferencePauseMenu> watch(menu);
    menu->onResumeTouched();
    QVERIFY(!h.c()->childItems().contains(watch.data()));
    QVERIFY(h.openMenu() == nullptr);
    QTRY_VERIFY(watch.isNull());
    // The screen takes touches again, and a new pause makes a new menu.
    h.c()->onShowAndNextLineButtonPressed();
    QVERIFY(h.c()->bottomLineShowing);
    ReferencePauseMenu *again = h.pause();
    QVERIFY(again);
    QCOMPARE(again->state(), ReferencePauseMenu::BASE);
}

void ReferenceComponentTest::mainMenuGoesHomeAndSilencesTheScreen_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("chooseLineFirst");
    QTest::newRow("paused during the audio") << TargetFirst << false;
    QTest::newRow("paused in the 8000 ms wait") << NativeFirst << false;
    QTest::newRow("after a line was chosen, target first") << TargetFirst << true;
    QTest::newRow("after a line was chosen, native first") << NativeFirst << true;
}

void ReferenceComponentTest::mainMenuGoesHomeAndSilencesTheScreen()
{
    QFETCH(Order, order);
    QFETCH(bool, chooseLineFirst);

    ReferenceHarness h(plainScript(6));
    setUp(h, Auto, order);
    h.advance(1000);
    ReferencePauseMenu *menu = h.pause();
    bool closed = false;
    menu->events.addEventListener(ParolinoEvent::CLOSE, menu, [&](ParolinoEvent &) { closed = true; });
    if (chooseLineFirst) {
        menu->onChangeLinePressed();
        menu->spinnerList->settle(2);
        QVERIFY(!h.playing().isEmpty() || h.runningTimers() == 1);
    }

    menu->onMainMenuTouched();
    QCOMPARE(h.screens->names, (QStringList{QStringLiteral("ReferenceView"), QStringLiteral("ParolinoHomeView")}));
    QVERIFY(h.playing().isEmpty());
    QCOMPARE(h.runningTimers(), 0);
    QVERIFY(!closed);
    QVERIFY(menu->isVisible());
    QCOMPARE(h.openMenu(), menu);

    const int channels = h.platform.audio.channels.size();
    const int line = h.c()->lineNum;
    h.advance(600000);
    QCOMPARE(h.platform.audio.channels.size(), channels);
    QCOMPARE(h.c()->lineNum, line);
    QCOMPARE(h.platform.clock.pendingCount(), 0);
}

void ReferenceComponentTest::endOfStoryKeepsTheLastLine_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("auto") << Auto;
    QTest::newRow("manual") << Manual;
}

void ReferenceComponentTest::endOfStoryKeepsTheLastLine()
{
    QFETCH(Mode, mode);
    ReferenceHarness h(plainScript(2));
    setUp(h, mode, TargetFirst);
    h.c()->onShowAndNextLineButtonPressed();
    h.c()->onShowAndNextLineButtonPressed();
    QCOMPARE(h.c()->lineNum, 1);
    if (mode == Auto) {
        h.channelOf(2)->finish();
        h.advance(4000 + 6000); // the chain asks for the line past the end
    } else {
        h.c()->onShowAndNextLineButtonPressed();
    }
    const int sounds = h.platform.audio.createdSounds.size();
    for (int touch = 0; touch < 3; ++touch) {
        h.c()->onShowAndNextLineButtonPressed();
        QCOMPARE(h.c()->lineNum, 1);
        QCOMPARE(h.button(), QStringLiteral("next"));
        QCOMPARE(h.top(), QStringLiteral("cible 2"));
        QCOMPARE(h.bottom(), QStringLiteral("native 2"));
    }
    QCOMPARE(h.platform.audio.createdSounds.size(), sounds);
    // In Manual mode the last line's audio plays on to its end.
    QCOMPARE(h.playing().size(), mode == Manual ? 1 : 0);
    QCOMPARE(h.runningTimers(), 0);

    h.c()->onTargetSwitchPressed();
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.button(), QStringLiteral("show"));
    QCOMPARE(h.top(), QStringLiteral("native 2"));
}

void ReferenceComponentTest::emptyScriptReadsNoLine()
{
    ReferenceHarness h(StoryScript{});
    QCOMPARE(h.top(), QString());
    QCOMPARE(h.bottom(), QString());
    QCOMPARE(h.button(), QStringLiteral("show"));
    h.c()->onShowAndNextLineButtonPressed();
    h.c()->onShowAndNextLineButtonPressed();
    h.c()->onTargetSwitchPressed();
    h.c()->onAutoSwitchPressed();
    h.advance(60000);
    QCOMPARE(h.top(), QString());
    QCOMPARE(h.bottom(), QString());
    QCOMPARE(h.c()->lineNum, 0);
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
    ReferencePauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    QVERIFY(menu->spinnerList->property("rows").toList().isEmpty());
    menu->onResumeTouched();
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
}

void ReferenceComponentTest::destroyedScreenStopsEverything_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("paused");
    QTest::newRow("auto, audio playing") << Auto << TargetFirst << false;
    QTest::newRow("auto, 8000 ms wait") << Auto << NativeFirst << false;
    QTest::newRow("manual, audio playing") << Manual << TargetFirst << false;
    QTest::newRow("under its pause menu") << Auto << TargetFirst << true;
}

void ReferenceComponentTest::destroyedScreenStopsEverything()
{
    QFETCH(Mode, mode);
    QFETCH(Order, order);
    QFETCH(bool, paused);

    ReferenceHarness h(plainScript(3));
    setUp(h, mode, order);
    h.advance(100);
    if (paused) {
        h.pause();
        h.openMenu()->onChangeLinePressed();
        h.openMenu()->spinnerList->settle(1);
    }
    QVERIFY(!h.playing().isEmpty() || h.runningTimers() > 0);
    QPointer<FakeChannel> channel = h.platform.audio.lastChannel();

    h.component.reset();
    QVERIFY(channel.isNull() || channel->wasStopped());
    QVERIFY(h.playing().isEmpty());
    QCOMPARE(h.platform.clock.pendingCount(), 0);
    h.advance(600000);
}

QTEST_MAIN(ReferenceComponentTest)
#include "tst_referencecomponent.moc"
