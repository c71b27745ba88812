/*
 * Runs the guessing component and its pause menu through GuessHarness, calling handlers directly
 * instead of sending touches. Each test builds its own harness over a ten-line script, plays to
 * the state it needs, opens the menu with pause() and compares what the menu shows or what the
 * component does after a choice. Order matters: the plates are filled when the menu opens, so the
 * counters are set before pause(), and onChangeLinePressed() opens the line list before settle()
 * picks a row.
 */
#include "guess/guessharness.h"

using namespace parolino;
using namespace parolino::test;

namespace {
// Every test passes these values, so all start from the same first round. The right box is still
// looked up through correctTA.
const std::initializer_list<double> kFirstRound{0.55, 0.75, 0.0, 0.0, 0.0};
} // namespace

class GuessPauseMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void percentagePlate_data();
    void percentagePlate();
    void bestStreakPlate_data();
    void bestStreakPlate();
    void lineNumberShownInTheSummaryToo();
    void changeLineListOpensOnTheGivenLine();
    void choosingLinesEntersEachAtOnce();
    void resumePlaysTheChosenLineOnly_data();
    void resumePlaysTheChosenLineOnly();
    void choiceDuringTheSummaryReturnsToTheRound();
    void choosingTheLastLinePlaysFromTheStart();
    void mainMenuGoesHomeAndSilencesTheScreen();
};

void GuessPauseMenuTest::percentagePlate_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<QString>("shown");

    // An empty expected text stands for a hidden plate; with no picks there is nothing to divide
    // by.
    QTest::newRow("no pick yet") << 0 << 0 << QString();
    QTest::newRow("all right") << 1 << 0 << QStringLiteral("100%");
    // 2 of 3 is 66.67%, and the fraction is cut off, not rounded up to 67.
    QTest::newRow("two of three") << 2 << 1 << QStringLiteral("66%");
    // Pins the order of the arithmetic: 29 / 50 as a double times 100 falls just below 58 and is
    // cut to 57. Multiplying first, 2900 / 50, would show 58%.
    QTest::newRow("29 of 50, fraction first") << 29 << 21 << QStringLiteral("57%");
    QTest::newRow("all wrong") << 0 << 5 << QString();
    // 1 of 102 is 0.98%, which cuts to 0, so the plate is hidden just as when all picks were
    // wrong.
    QTest::newRow("one in a hundred and two") << 1 << 101 << QString();
}

void GuessPauseMenuTest::percentagePlate()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(QString, shown);

    GuessHarness h(plainScript(10), kFirstRound);
    h.c()->numCorrect = correct;
    h.c()->numIncorrect = incorrect;
    GuessPauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->ownerCasted.data(), h.c());
    QCOMPARE(menu->scoreDisplay->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(menu->scoreDisplay->scoreLabel->text(), shown);
}

void GuessPauseMenuTest::bestStreakPlate_data()
{
    QTest::addColumn<int>("best");
    QTest::addColumn<QString>("shown");
    // Two and three lie on either side of the limit: a streak is shown from 3 on.
    QTest::newRow("2: hidden") << 2 << QString();
    QTest::newRow("3") << 3 << QStringLiteral("3 in a row");
}

void GuessPauseMenuTest::bestStreakPlate()
{
    QFETCH(int, best);
    QFETCH(QString, shown);

    GuessHarness h(plainScript(10), kFirstRound);
    for (int i = 0; i < best; ++i)
        h.winRound();
    // The wrong pick ends the running streak, so the plate can only be right if it shows the best
    // one, which topInARow keeps.
    h.c()->onSelectionMade(h.wrongBox());
    QCOMPARE(h.c()->topInARow, best);
    GuessPauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->numCorrectDisplay->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(menu->numCorrectDisplay->scoreLabel->text(), shown);
    // Filled once: later play does not change them.
    const QString percent = menu->scoreDisplay->scoreLabel->text();
    // One more right pick would move the percentage, in the first row from 66% (2 of 3) to 75% (3
    // of 4), so a menu that still followed the counters would be noticed.
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), percent);
}

void GuessPauseMenuTest::lineNumberShownInTheSummaryToo()
{
    GuessHarness h(plainScript(10), kFirstRound);
    h.winRound();
    h.winRound();
    h.c()->onSelectionMade(h.c()->correctTA);
    QVERIFY(h.c()->inSummary());
    GuessPauseMenu *menu = h.pause();
    QCOMPARE(menu->lineNumButton->lineNum(), 3);
    QCOMPARE(menu->state(), LinePauseMenu::BASE);
    // The menu shows no line count.
    QVERIFY(!menu->maxLine);
}

void GuessPauseMenuTest::changeLineListOpensOnTheGivenLine()
{
    GuessHarness h(plainScript(10), kFirstRound);
    h.winRound();
    // Kept to notice a round dealt anew when the list opens.
    const QList<int> boxes = h.candidates();
    GuessPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    QCOMPARE(menu->state(), LinePauseMenu::CHANGE_LINE_NUM);
    const auto &rows = menu->spinnerList->rowList();
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(0).name, QStringLiteral("1: cible_1"));
    QCOMPARE(rows.at(9).name, QStringLiteral("10: cible_10"));
    QCOMPARE(rows.at(9).id.toInt(), 10);
    // Three countings meet here: the selected index and the component's lineNum start at 0, while
    // row names and ids start at 1. After one won round index 1 is the row named "2: ...".
    QCOMPARE(menu->spinnerList->selectedIndex(), 1);
    // Opening is no choice: the round stands.
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.candidates(), boxes);
    QVERIFY(!menu->lineNumWasChanged);
}

void GuessPauseMenuTest::choosingLinesEntersEachAtOnce()
{
    GuessHarness h(plainScript(10), kFirstRound);
    // Both hints are used first, so that the choices below have a hint text and cooldowns to
    // clear.
    h.c()->onTranslationButtonClicked();
    h.c()->onHintButtonClicked();
    QVERIFY(h.c()->hintUsedThisRound);
    GuessPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    FakeChannel *givenAudio = h.channelOf(1);
    for (int row : {6, 2, 4}) {
        menu->spinnerList->settle(row);
        QCOMPARE(h.c()->lineNum, row);
        QCOMPARE(h.given(), QStringLiteral("cible %1").arg(row + 1));
        QCOMPARE(h.hint(), QString());
        QCOMPARE(h.box(h.c()->correctTA)->lineNum(), row + 1);
    }
    QVERIFY(givenAudio->wasStopped());
    // Choosing stops the old line but starts none of the chosen ones; sound waits for Resume.
    QVERIFY(h.playing().isEmpty());
    // Three round starts: both hints are ready again.
    QCOMPARE(h.c()->translationCooldown(), 0);
    QCOMPARE(h.c()->nextLineCooldown(), 0);
    QCOMPARE(GuessHarness::shownLevel(h.c()->nextLineHint), int(AbstractHint::READY_TO_USE));
    // The mark stays for the next round from the summary.
    QVERIFY(h.c()->hintUsedThisRound);
    QVERIFY(menu->lineNumWasChanged);
}

void GuessPauseMenuTest::resumePlaysTheChosenLineOnly_data()
{
    QTest::addColumn<int>("chosen");
    // -1 means no row is settled before Resume.
    QTest::newRow("no choice") << -1;
    QTest::newRow("line 8") << 7;
}

void GuessPauseMenuTest::resumePlaysTheChosenLineOnly()
{
    QFETCH(int, chosen);
    GuessHarness h(plainScript(10), kFirstRound);
    GuessPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    if (chosen >= 0)
        menu->spinnerList->settle(chosen);
    // Without a choice Resume must create no sound at all, so the whole list is compared with this
    // copy.
    const QStringList before = h.platform.audio.createdSounds;
    menu->onResumeTouched();
    QVERIFY(!h.openMenu());
    if (chosen < 0) {
        QCOMPARE(h.platform.audio.createdSounds, before);
    } else {
        QCOMPARE(h.platform.audio.createdSounds.last(), GuessHarness::path(chosen + 1));
        // Row 7 is sound file 8, and it has to be the only channel playing.
        QCOMPARE(h.playing(), QList<FakeChannel *>{h.channelOf(chosen + 1)});
    }
}

void GuessPauseMenuTest::choiceDuringTheSummaryReturnsToTheRound()
{
    GuessHarness h(plainScript(10), kFirstRound);
    // The wrong pick marks one box before the right one leads to the summary, so the loop below
    // can tell whether all three boxes were put back.
    h.c()->onSelectionMade(h.wrongBox());
    h.c()->onSelectionMade(h.c()->correctTA);
    GuessPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    menu->spinnerList->settle(5);
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::DEFAULT);
    QCOMPARE(h.given(), QStringLiteral("cible 6"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(h.box(i)->showingTargetLang);
        QCOMPARE(h.box(i)->textArea->flowColor(), std::optional<QRgb>(SelectionArea::DEFAULT_COLOR));
    }
    menu->onResumeTouched();
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->summaryArea0->text(), QStringLiteral("cible 7"));
}

void GuessPauseMenuTest::choosingTheLastLinePlaysFromTheStart()
{
    GuessHarness h(plainScript(10), kFirstRound);
    GuessPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    menu->spinnerList->settle(9);
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.box(h.c()->correctTA)->lineNum(), 1);
}

void GuessPauseMenuTest::mainMenuGoesHomeAndSilencesTheScreen()
{
    GuessHarness h(plainScript(10), kFirstRound);
    h.c()->onSelectionMade(h.c()->correctTA);
    FakeChannel *answerAudio = h.channelOf(2);
    QVERIFY(answerAudio->isPlaying());
    GuessPauseMenu *menu = h.pause();
    menu->onMainMenuTouched();
    // Home is pushed on top of the guessing screen and does not replace it.
    QCOMPARE(h.screens->names, (QStringList{QStringLiteral("GuessTheNextLineView"), QStringLiteral("ParolinoHomeView")}));
    QVERIFY(answerAudio->wasStopped());
    // The screen beneath keeps its menu, open.
    QCOMPARE(h.openMenu(), menu);
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(GuessPauseMenuTest)
#include "tst_guesspausemenu.moc"
