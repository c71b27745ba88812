/*
 * Plays the one-player and the two-player game through their harnesses and reads back totals,
 * scores, marks, labels and pause menu figures. The chunks are mostly named w1, w2 and so on in
 * sentence order, so the number tells whether a press is right: w1 is due first. In the two-player
 * game, sets 0 and 1 belong to players 1 and 2; a right press places the chunk in both sets, while
 * a wrong one freezes the set of the player who pressed. Freezes run on the fake clock of the
 * harness, so their time passes when a test advances it. Pause menus are worked through their own
 * handlers while the game beneath stays open to inspection.
 */
#include "scramble/scrambleharness.h"
#include "scramble/scrambledpausemenus.h"
#include "platform/timer.h"

#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

// `lines` lines of `size` chunks each.
StoryScript story(int lines, int size)
{
    // The lines differ in their native text, "native 1", "native 2" and so on, but share the
    // chunks w1 to w<size>. The same labels can therefore be pressed on each line.
    StoryScript script;
    for (int i = 1; i <= lines; ++i)
        script.append(line(QStringLiteral("native %1").arg(i), chunks(size)));
    return script;
}

} // namespace

// What each game adds to the core: totals, streak, gloss and points for one
// player; twins, scores and freezes for two; and their pause menus.
class ScramblePlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void onePlayerTotals();
    void streakLabel_data();
    void streakLabel();
    void glossOnlyWhenInTheNativeText();
    void buttonFontSizesByScreenWidth_data();
    void buttonFontSizesByScreenWidth();
    void onePlayerPauseMenuFigures_data();
    void onePlayerPauseMenuFigures();
    void changeLineListEntersLinesAtOnce();
    void mainMenuLeavesTheGameSilentAsItStands();

    void twinsAndScores();
    void writesFromQmlCannotThrow();
    void freezeOfThePresserOnly();
    void bothPlayersFrozenAtOnce();
    void lineCompletedWhileFrozen();
    void enteringALineEndsEveryFreeze();
    void repeatedChunksInTwinSets();
    void twoPlayerPauseHidesPlayerOnesSet();
};

void ScramblePlayersTest::onePlayerTotals()
{
    SingleHarness h(story(2, 5));
    // w3 and w5 are wrong, as w1 and then w2 are due. Each of them is pressed again later at its
    // proper turn, which makes 5 right presses and 2 wrong ones.
    QVERIFY(h.press(QStringLiteral("w3")));
    QVERIFY(h.press(QStringLiteral("w1")));
    QVERIFY(h.press(QStringLiteral("w5")));
    for (int i = 2; i <= 5; ++i)
        QVERIFY(h.press(QStringLiteral("w%1").arg(i)));
    QCOMPARE(h.c()->totalCorrect, 5);
    QCOMPARE(h.c()->totalIncorrect, 2);
    QCOMPARE(h.platform.audio.effectPlays.count(QStringLiteral("audioMicroRuurp")), 2);
    // Totals and streak outlive the line.
    h.c()->nextButtonClicked();
    QCOMPARE(h.c()->totalCorrect, 5);
    // The streak was 1 after w1, fell to 0 with the wrong w5, and grew by w2 to w5 to 4. The step
    // to the next line must not reset it.
    QCOMPARE(h.c()->currentInARow(), 4);
}

void ScramblePlayersTest::streakLabel_data()
{
    QTest::addColumn<int>("streak");
    QTest::addColumn<bool>("shown");
    // Counts the growth signals over the whole run, not just at the last press, so a streak of 40
    // has 2: one at 20 and one at 40.
    QTest::addColumn<int>("grows");
    QTest::newRow("19: hidden") << 19 << false << 0;
    QTest::newRow("20: grows into view") << 20 << true << 1;
    QTest::newRow("21: counts on, no new growth") << 21 << true << 1;
    QTest::newRow("40: grows again") << 40 << true << 2;
}

void ScramblePlayersTest::streakLabel()
{
    QFETCH(int, streak);
    QFETCH(bool, shown);
    QFETCH(int, grows);
    // Six lines of 9 give 54 chunks, enough for the longest streak of 40 and the wrong press after
    // it.
    SingleHarness h(story(6, 9));
    ScaleTextArea *label = h.c()->inARowLabel;
    QVERIFY(label && !label->isVisible());
    // The spy has to be in place before the first press, since it records just what is emitted
    // from then on.
    QSignalSpy growth(h.c(), &ScrambleSinglePlayerComponent::inARowLabelGrow);
    // Right presses in order, carrying the streak across lines.
    for (int done = 0; done < streak; ++done) {
        // The step is taken before a press, not after the ninth chunk, so the loop does not move
        // on once the streak is reached. A streak of 20 fills two lines and ends with 2 chunks
        // placed on the third.
        if (h.c()->wordsCorrectThisRound == 9) {
            h.c()->nextButtonClicked();
            h.flush();
        }
        QVERIFY(h.press(QStringLiteral("w%1").arg(h.c()->wordsCorrectThisRound + 1)));
    }
    QCOMPARE(label->isVisible(), shown);
    QCOMPARE(growth.count(), grows);
    // The text is kept up to date while the label is hidden too: at 19 it already reads "19 in a
    // row!".
    QCOMPARE(label->text(), QStringLiteral("%1 in a row!").arg(streak));
    if (streak % 20 == 0)
        QCOMPARE(label->scale(), 0.01);
    // A wrong press ends the streak and hides the label.
    QVERIFY(h.press(QStringLiteral("w%1").arg(h.c()->wordsCorrectThisRound + 2)));
    QVERIFY(!label->isVisible());
    QCOMPARE(h.c()->currentInARow(), 0);
}

void ScramblePlayersTest::glossOnlyWhenInTheNativeText()
{
    // The gloss map is a static pointer shared by all games in the process. It is set before the
    // first press needs it and reset at the end, so that later tests do not find these entries.
    PLUtils::txtGloss = std::make_shared<const GlossMap>(
        GlossMap{{"chat", "cat"}, {"noir", "lack"}, {"chien", "Dog"}, {"le", "the"}});
    SingleHarness h({line(QStringLiteral("the black cat and the dog"), QStringLiteral("le chat noir et le chien"))});
    GlossArea *panel = h.c()->glossArea;
    struct Press {
        const char *label;
        const char *top;
        const char *bottom;
    };
    // A gloss inside a longer word counts; one in another case does not.
    const Press presses[] = {{"chat", "chat", "cat"}, {"noir", "noir", "lack"}, {"chien", "", ""}, {"le", "", ""}};
    for (const Press &p : presses) {
        QVERIFY2(h.press(QLatin1String(p.label)), p.label);
        QCOMPARE(panel->topText(), QLatin1String(p.top));
        QCOMPARE(panel->bottomText(), QLatin1String(p.bottom));
    }
    QCOMPARE(panel->state(), GlossArea::TEXT_GLOSS);
    // "chat", "noir" and "chien" were wrong whether or not a gloss was found; "le" was right.
    QCOMPARE(h.c()->totalIncorrect, 3);
    PLUtils::txtGloss.reset();
}

void ScramblePlayersTest::buttonFontSizesByScreenWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("multi");
    // The rows come in pairs around the limits 1500, 1000 and 500. A width equal to a limit
    // belongs to the smaller size: 1500 gives 32 and 22, 1501 gives 35 and 28.
    QTest::newRow("1501") << 1501 << 35 << 28;
    QTest::newRow("1500") << 1500 << 32 << 22;
    QTest::newRow("1001") << 1001 << 32 << 22;
    QTest::newRow("1000") << 1000 << 20 << 12;
    QTest::newRow("501") << 501 << 20 << 12;
    QTest::newRow("500") << 500 << 14 << 7;
}

void ScramblePlayersTest::buttonFontSizesByScreenWidth()
{
    QFETCH(int, width);
    QFETCH(int, single);
    QFETCH(int, multi);
    SingleHarness one({line(QStringLiteral("n"), QStringLiteral("a b"))});
    one.platform.screen.value.setWidth(width);
    one.c()->removeAllButtons();
    one.c()->gotoLine(0);
    QCOMPARE(one.set().first()->fontSize(), single);
    MultiHarness two({line(QStringLiteral("n"), QStringLiteral("a b"))});
    two.platform.screen.value.setWidth(width);
    two.c()->removeAllButtons();
    two.c()->gotoLine(0);
    QCOMPARE(two.set(1).first()->fontSize(), multi);
}

void ScramblePlayersTest::onePlayerPauseMenuFigures_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("percent");
    QTest::newRow("no press yet") << 0 << 0 << "0 Points" << "";
    // Points are right minus wrong but not below 0, so 3 - 5 gives 0. The percentage is cut, not
    // rounded: 3 of 8 is 37.5 and shows as 37%, 2 of 3 shows as 66%.
    QTest::newRow("3 right, 5 wrong") << 3 << 5 << "0 Points" << "37%";
    QTest::newRow("2 right, 1 wrong") << 2 << 1 << "1 Points" << "66%";
    QTest::newRow("1 right") << 1 << 0 << "1 Points" << "100%";
}

void ScramblePlayersTest::onePlayerPauseMenuFigures()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(QString, points);
    QFETCH(QString, percent);
    SingleHarness h(story(120, 3));
    h.c()->enterLine(7);
    // The totals are written directly, so a row can hold any pair of figures without the presses
    // that would lead to it.
    h.c()->totalCorrect = correct;
    h.c()->totalIncorrect = incorrect;
    ScrambledSinglePauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->state(), LinePauseMenu::BASE);
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), points);
    // Before the first press there is nothing to divide by, so the percentage is hidden rather
    // than shown as 0%.
    QCOMPARE(menu->numCorrectDisplay->isVisible(), !percent.isEmpty());
    if (!percent.isEmpty())
        QCOMPARE(menu->numCorrectDisplay->scoreLabel->text(), percent);
    QCOMPARE(menu->lineNumButton->lineNum(), 8);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/120"));

    // The pause hides the gloss panel, the pause button and the button set.
    QVERIFY(!h.c()->glossArea->isVisible());
    QVERIFY(!h.c()->scoreDisplay->isVisible());
    QVERIFY(!h.c()->buttonGroup1->isVisible());
    menu->onResumeClicked();
    h.flush();
    QVERIFY(h.c()->findChildren<ScrambledSinglePauseMenu *>().isEmpty());
    // A braced list in a range-based for needs a single element type, so pointers to derived
    // classes are cast to QQuickItem here.
    for (QQuickItem *item : {static_cast<QQuickItem *>(h.c()->glossArea), h.c()->scoreDisplay, h.c()->buttonGroup1,
                             static_cast<QQuickItem *>(h.c()->topLine), static_cast<QQuickItem *>(h.c()->bottomLine)})
        QVERIFY(item->isVisible());
}

void ScramblePlayersTest::changeLineListEntersLinesAtOnce()
{
    StoryScript script = story(5, 3);
    script[3].targetText = QStringLiteral("seul");
    SingleHarness h(script);
    QVERIFY(h.press(QStringLiteral("w1")));
    ScrambledSinglePauseMenu *menu = h.pause();
    menu->onChangeLineButton();
    QCOMPARE(menu->state(), LinePauseMenu::CHANGE_LINE_NUM);
    QCOMPARE(menu->spinnerList->count(), 5);
    // The list has a row for each position, even for the one-part line that cannot be entered
    // here. Row numbers start at 1 while the selected index starts at 0.
    QCOMPARE(menu->spinnerList->rowList().at(3).name, QStringLiteral("4: seul"));
    QCOMPARE(menu->spinnerList->selectedIndex(), 0);
    // Opening the list does not yet change the line: the chunk placed before the pause is still
    // there.
    QCOMPARE(h.c()->wordsCorrectThisRound, 1);

    // A line of one part enters the one after it; the last hides next-line.
    menu->spinnerList->settle(3);
    h.flush();
    QCOMPARE(h.c()->lineNum, 4);
    QCOMPARE(h.labels(), (QStringList{"w1", "w2", "w3"}));
    QCOMPARE(h.statuses(), QList<int>(3, ScrambleButton::NORMAL));
    QVERIFY(h.bottom().isEmpty());
    QVERIFY(!h.c()->nextLineButton->isVisible());
    // A second choice is made while the menu is still open. The set must be replaced rather than
    // added to, so it holds 3 buttons again, and the next-line button hidden by the last line has
    // to return.
    menu->spinnerList->settle(1);
    h.flush();
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.set().size(), 3);
    QVERIFY(h.c()->nextLineButton->isVisible());
    QCOMPARE(menu->state(), LinePauseMenu::CHANGE_LINE_NUM);
    QCOMPARE(h.c()->totalCorrect, 1);
    menu->onResumeClicked();
    // Resuming closes the menu and must not enter the chosen line a second time or go back to the
    // one before the pause.
    QCOMPARE(h.c()->lineNum, 1);
    QVERIFY(h.c()->buttonGroup1->isVisible());
}

void ScramblePlayersTest::mainMenuLeavesTheGameSilentAsItStands()
{
    SingleHarness h(story(3, 2));
    QVERIFY(h.press(QStringLiteral("w1")));
    QVERIFY(h.press(QStringLiteral("w2")));
    // The two presses complete the line, which starts its audio. It has to be playing at this
    // point, or finding it stopped later would prove nothing.
    QPointer<FakeChannel> audio = h.platform.audio.lastChannel();
    QVERIFY(audio && audio->isPlaying());
    ScrambledSinglePauseMenu *menu = h.pause();
    QVERIFY(menu);
    menu->onMainMenuClicked();
    QCOMPARE(h.screens->names.last(), QStringLiteral("ParolinoHomeView"));
    // The screen stays beneath as the menu left it, its line audio stopped.
    QVERIFY(audio && !audio->isPlaying());
    QCOMPARE(menu->parentItem(), h.c());
    QVERIFY(menu->isVisible());
    QVERIFY(!h.c()->buttonGroup1->isVisible());
}

void ScramblePlayersTest::writesFromQmlCannotThrow()
{
    MultiHarness h(story(2, 4));
    // Scores and the streak are the game's to set.
    QVERIFY(!h.c()->setProperty("numCorrectP1", 5));
    QVERIFY(!h.c()->setProperty("numCorrectP2", 5));
    QCOMPARE(h.c()->numCorrectP1(), 0);
    SingleHarness one(story(2, 4));
    QVERIFY(!one.c()->setProperty("currentInARow", 20));
    QCOMPARE(one.c()->currentInARow(), 0);
    // A player number a box cannot listen for is reported, not thrown.
    MultiScoreDisplay *box = h.c()->player1ScoreDisplay;
    // The message has to be announced before the write that causes it. Qt Test also fails the test
    // if the warning does not come, so this checks the report itself.
    QTest::ignoreMessage(QtWarningMsg, "Unrecognized Player Number");
    QVERIFY(box->setProperty("playerNum", 3));
    QCOMPARE(box->playerNum(), 3);
    // The box keeps the 3 it was given, and going back to 1 must make it listen for player 1
    // again: the right press from set 0 brings its score to 1.
    QVERIFY(box->setProperty("playerNum", 1));
    QVERIFY(h.press(QStringLiteral("w1"), 0));
    QCOMPARE(box->score(), 1);
}

void ScramblePlayersTest::twinsAndScores()
{
    MultiHarness h(story(2, 4));
    QCOMPARE(h.labels(0), h.labels(1));
    QCOMPARE(h.c()->player1ScoreDisplay->scoreLabel->text(), QStringLiteral("0"));
    QCOMPARE(h.c()->player2ScoreDisplay->scoreLabel->text(), QStringLiteral("0"));
    QCOMPARE(h.c()->player1ScoreDisplay->playerNumLabel->text(), QStringLiteral("Player 1"));
    QCOMPARE(h.c()->player2ScoreDisplay->playerNumLabel->text(), QStringLiteral("Player 2"));
    QVERIFY(h.press(QStringLiteral("w1"), 0));
    // Player 1 pressed w1 in set 0, and the button at the same position in set 1 is placed with
    // it. The point goes to the player who pressed, not to both.
    QCOMPARE(h.set(1).at(0)->status(), int(ScrambleButton::CORRECT));
    QVERIFY(h.press(QStringLiteral("w2"), 1));
    QVERIFY(h.press(QStringLiteral("w3"), 1));
    QCOMPARE(h.set(0).at(2)->status(), int(ScrambleButton::CORRECT));
    QCOMPARE(h.c()->numCorrectP1(), 1);
    QCOMPARE(h.c()->numCorrectP2(), 2);
    QCOMPARE(h.c()->player1ScoreDisplay->score(), 1);
    QCOMPARE(h.c()->player2ScoreDisplay->score(), 2);
    QCOMPARE(h.bottom(), QStringLiteral("w1 w2 w3"));
    // One melody for the one sentence; no wrong-answer sound for two players.
    QVERIFY(h.press(QStringLiteral("w1"), 0) == false);
    QCOMPARE(h.notes().size(), 3);
    QVERIFY(h.press(QStringLiteral("w2"), 0) == false);
    QVERIFY(h.press(QStringLiteral("w4"), 0));
    QVERIFY(!h.platform.audio.effectPlays.contains(QStringLiteral("audioMicroRuurp")));
    // Scores carry over to the next line.
    h.c()->nextButtonClicked();
    // Player 1 placed w1 and w4, player 2 placed w2 and w3, which makes 4 for the line.
    QCOMPARE(h.c()->numCorrectP1() + h.c()->numCorrectP2(), 4);
}

void ScramblePlayersTest::freezeOfThePresserOnly()
{
    MultiHarness h(story(1, 4));
    QVERIFY(h.press(QStringLiteral("w3"), 0));
    // The whole set freezes, and the chunk that was pressed gets a mark of its own. The other set
    // stays normal, so the other player can go on.
    QCOMPARE(h.statuses(0), (QList<int>{ScrambleButton::FREEZE, ScrambleButton::FREEZE, ScrambleButton::FREEZE_INCORRECT,
                                        ScrambleButton::FREEZE}));
    QCOMPARE(h.set(0).at(0)->chromeColor(), ScrambleButton::FREEZE_COLOR);
    QCOMPARE(h.set(0).at(2)->chromeColor(), ScrambleButton::FREEZE_I_COLOR);
    QCOMPARE(h.statuses(1), QList<int>(4, ScrambleButton::NORMAL));
    QVERIFY(!h.press(QStringLiteral("w1"), 0));

    // The other player places a chunk: the frozen twin goes, the wrong mark
    // turns to a plain freeze.
    QVERIFY(h.press(QStringLiteral("w1"), 1));
    QCOMPARE(h.statuses(0), (QList<int>{ScrambleButton::CORRECT, ScrambleButton::FREEZE, ScrambleButton::FREEZE,
                                        ScrambleButton::FREEZE}));
    // One unit short of the duration the set is still frozen, and the next unit frees it. w3 comes
    // back as NORMAL because the right press of w1 had already taken its wrong mark away.
    h.platform.clock.advance(ScrambleMultiPlayerComponent::FREEZE_DURATION - 1);
    QCOMPARE(h.set(0).at(1)->status(), int(ScrambleButton::FREEZE));
    h.platform.clock.advance(1);
    QCOMPARE(h.statuses(0), (QList<int>{ScrambleButton::CORRECT, ScrambleButton::NORMAL, ScrambleButton::NORMAL,
                                        ScrambleButton::NORMAL}));

    // A freeze that ends with no right press in between keeps the wrong mark.
    QVERIFY(h.press(QStringLiteral("w4"), 0));
    h.platform.clock.advance(ScrambleMultiPlayerComponent::FREEZE_DURATION);
    QCOMPARE(h.statuses(0), (QList<int>{ScrambleButton::CORRECT, ScrambleButton::NORMAL, ScrambleButton::NORMAL,
                                        ScrambleButton::INCORRECT}));
    QVERIFY(!h.press(QStringLiteral("w4"), 0));
}

void ScramblePlayersTest::bothPlayersFrozenAtOnce()
{
    MultiHarness h(story(1, 4));
    QVERIFY(h.press(QStringLiteral("w2"), 0));
    // The freezes start 1000 apart and must end apart. After 3000 in all, player 1 has waited 3000
    // and is free, while player 2 has waited 2000 and is not. These steps fit a duration above
    // 2000 and up to 3000.
    h.platform.clock.advance(1000);
    QVERIFY(h.press(QStringLiteral("w3"), 1));
    h.platform.clock.advance(2000);
    QVERIFY(h.button(QStringLiteral("w1"), 0));
    // button() finds nothing while the set is frozen, so a null result here means that w1 cannot
    // be pressed.
    QVERIFY(!h.button(QStringLiteral("w1"), 1));
    h.platform.clock.advance(1000);
    QVERIFY(h.button(QStringLiteral("w1"), 1));
}

void ScramblePlayersTest::lineCompletedWhileFrozen()
{
    MultiHarness h(story(2, 2));
    QVERIFY(h.press(QStringLiteral("w2"), 0));
    QVERIFY(h.c()->freezeTimer1->running());
    QVERIFY(h.press(QStringLiteral("w1"), 1));
    QVERIFY(h.press(QStringLiteral("w2"), 1));
    // Completing the line stops the freeze before its time. A timer left on the clock could fire
    // later and change buttons that are already placed, which is why no pending call may remain.
    QVERIFY(!h.c()->freezeTimer1->running());
    QVERIFY(!h.c()->freezeTimer2->running());
    QCOMPARE(h.statuses(0), QList<int>(2, ScrambleButton::CORRECT));
    QCOMPARE(h.platform.clock.pendingCount(), 0);
}

void ScramblePlayersTest::enteringALineEndsEveryFreeze()
{
    MultiHarness h(story(3, 3));
    QVERIFY(h.press(QStringLiteral("w2"), 0));
    h.platform.clock.advance(1000);
    h.c()->nextButtonClicked();
    h.flush();
    QVERIFY(!h.c()->freezeTimer1->running());
    QCOMPARE(h.statuses(0), QList<int>(3, ScrambleButton::NORMAL));
    // A wrong press on the new line freezes for the whole duration.
    QVERIFY(h.press(QStringLiteral("w3"), 0));
    h.platform.clock.advance(ScrambleMultiPlayerComponent::FREEZE_DURATION - 1);
    QVERIFY(!h.button(QStringLiteral("w1"), 0));
    h.platform.clock.advance(1);
    QVERIFY(h.button(QStringLiteral("w1"), 0));
}

void ScramblePlayersTest::repeatedChunksInTwinSets()
{
    MultiHarness h({line(QStringLiteral("the cat sees the dog"), QStringLiteral("le chat voit le"))});
    // The later "le" of set 1 is pressed while the first word is due. Its twin is found by
    // position, so index 3 is placed in set 0 as well; a search by text could place index 0 and
    // leave the sets different.
    ScrambleButton *secondLe = h.set(1).at(3);
    emit secondLe->pressed(secondLe);
    QCOMPARE(h.statuses(1), (QList<int>{ScrambleButton::NORMAL, ScrambleButton::NORMAL, ScrambleButton::NORMAL,
                                        ScrambleButton::CORRECT}));
    QCOMPARE(h.statuses(0), (QList<int>{ScrambleButton::NORMAL, ScrambleButton::NORMAL, ScrambleButton::NORMAL,
                                        ScrambleButton::CORRECT}));
    QVERIFY(h.press(QStringLiteral("chat"), 0));
    QVERIFY(h.press(QStringLiteral("voit"), 0));
    // Just the "le" at index 0 is still free in set 0, and it fills the last place of the
    // sentence.
    QVERIFY(h.press(QStringLiteral("le"), 0));
    QCOMPARE(h.bottom(), QStringLiteral("le chat voit le"));
}

void ScramblePlayersTest::twoPlayerPauseHidesPlayerOnesSet()
{
    MultiHarness h(story(4, 3));
    // w3 is wrong and freezes player 2's set, which stays visible during the pause and so can be
    // watched while the clock runs.
    QVERIFY(h.press(QStringLiteral("w3"), 1));
    ScrambledMultiPauseMenu *menu = h.pause();
    QVERIFY(menu);
    QVERIFY(!h.c()->buttonGroup1->isVisible());
    QVERIFY(h.c()->buttonGroup2->isVisible());
    // The freeze runs on under the menu.
    h.platform.clock.advance(ScrambleMultiPlayerComponent::FREEZE_DURATION);
    QVERIFY(h.button(QStringLiteral("w1"), 1));
    menu->onChangeLineButton();
    // The new line is entered under the open menu, and the set hidden by the pause comes back into
    // view with the resume.
    menu->spinnerList->settle(2);
    h.flush();
    QCOMPARE(h.c()->lineNum, 2);
    QCOMPARE(h.set(1).size(), 3);
    menu->onResumeClicked();
    QVERIFY(h.c()->buttonGroup1->isVisible());
}

QTEST_MAIN(ScramblePlayersTest)
#include "tst_scrambleplayers.moc"
