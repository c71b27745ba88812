/*
 * Checks what a pick does in the one- and two-player games: the score, the sound, the text and
 * colour of the field, and whether the set goes on. Picks enter through onFieldPressed in the
 * one-player game and through onKeyDown or a selector's handler in the two-player game, and are
 * judged against the line the field offers at that moment. The cases therefore move the clock
 * first: with the harness's draws field 0 holds the line to match from 2 s, field 1 a wrong line
 * from 4 s and field 0 a wrong one from 5.5 s. The later cases open the pause menu and check what
 * survives Resume, a change of line and leaving for the main menu.
 */
#include "quickmatch/quickmatchharness.h"
#include "platform/timer.h"

using namespace parolino;
using namespace parolino::test;

namespace {

// Name of the effect that a wrong pick plays, as the audio fake records it.
const QString kRuurp = QStringLiteral("audioMicroRuurp");

// One key or wait of a two-player timeline and the scores after it.
struct KeyStep {
    // The clock moves by this much before the key is sent, and the scores are compared after it.
    int waitMs;
    int key; // 0: none
    // Both scores are running totals, not the change made by this step.
    int purple;
    int teal;
};

} // namespace

Q_DECLARE_METATYPE(QList<KeyStep>)

// Judging, scoring and the pause menus of the one- and two-player games.
class QuickmatchGamesTest : public QObject
{
    Q_OBJECT

private slots:
    void scoreRules_data();
    void scoreRules();
    void wrongPickShowsItsNativeTextInRedUntilItsNextLine();
    void blankOrPickedFieldsTakeNoPick();
    void rightPickStopsTheSetAndPlaysTheLine_data();
    void rightPickStopsTheSetAndPlaysTheLine();
    void resumeAfterARightPickCyclesAgain();
    void judgingIsByLineIndex();
    void twoPlayerKeys_data();
    void twoPlayerKeys();
    void twoPlayerRightPickEndsTheSetForBoth();
    void twoPlayerFieldsTakeNoTouch();
    void pauseMenuShowsWhereTheGameStands_data();
    void pauseMenuShowsWhereTheGameStands();
    void changeLineIsEnteredOnResume_data();
    void changeLineIsEnteredOnResume();
    void resumeInBaseSetsTheSetGoingAgain();
    void mainMenuLeavesTheGamePausedBelow();
};

void QuickmatchGamesTest::scoreRules_data()
{
    QTest::addColumn<bool>("twoPlayer");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one player, 0") << false << 0 << 0 << "0";
    QTest::newRow("one player, 3") << false << 3 << 3 << "3";
    // The one-player box stores the stopped value too: score() reads 0 after -1 was written, not
    // just the label.
    QTest::newRow("one player, below zero stops at 0") << false << -1 << 0 << "0";
    QTest::newRow("two players, 2") << true << 2 << 2 << "2";
    QTest::newRow("two players, -1") << true << -1 << -1 << "-1";
    QTest::newRow("two players, -12") << true << -12 << -12 << "-12";
}

void QuickmatchGamesTest::scoreRules()
{
    QFETCH(bool, twoPlayer);
    QFETCH(int, written);
    QFETCH(int, read);
    QFETCH(QString, shown);
    SingleHarness single;
    MultiHarness multi;
    // The two boxes have different types, so one branch needs the cast to the common base for the
    // conditional to compile.
    QuickmatchScoreBox *box = twoPlayer ? static_cast<QuickmatchScoreBox *>(multi.c()->scoreDisplayTeal)
                                        : single.c()->scoreDisplaySingle;
    ScaleTextArea *label = twoPlayer ? multi.c()->scoreDisplayTeal->scoreLabel() : single.c()->scoreDisplaySingle->scoreTextArea();
    QCOMPARE(label->text(), QStringLiteral("0"));
    box->setScore(written);
    QCOMPARE(box->score(), read);
    QCOMPARE(label->text(), shown);
}

void QuickmatchGamesTest::wrongPickShowsItsNativeTextInRedUntilItsNextLine()
{
    SingleHarness h;
    h.advance(4000);
    QCOMPARE(h.shown(1), QStringLiteral("cible 2"));
    h.c()->onFieldPressed(1);
    QCOMPARE(h.shown(1), QStringLiteral("native 2"));
    // Only the text area switches to the native text; the field's own text() stays the offered
    // one.
    QCOMPARE(h.field(1)->text(), QStringLiteral("cible 2"));
    QCOMPARE(h.field(1)->textArea->color(), AbstractQuickmatchComponent::INCORRECT_COLOR);
    QCOMPARE(h.platform.audio.effectPlays, QStringList{kRuurp});
    // The point lost would make -1, but the one-player score stops at 0.
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 0);
    // The other field goes on; this one waits a full 3.5 s from the pick.
    h.advance(3499);
    // The clock is at 7499 ms, one short of the 3.5 s since the pick at 4 s. Field 0 moved on at
    // 5.5 s by its own timer.
    QCOMPARE(h.shown(1), QStringLiteral("native 2"));
    QCOMPARE(h.shown(0), QStringLiteral("cible 3"));
    h.advance(1);
    QCOMPARE(h.shown(1), QStringLiteral("cible 4"));
    QCOMPARE(h.field(1)->textArea->color(), AbstractQuickmatchComponent::DEFAULT_COLOR);
    // Two wrong picks, one on each field, are each red for their own 3.5 s.
    h.c()->onFieldPressed(0);
    // Field 0 was picked at 7.5 s and field 1 is picked at 8.5 s, so they turn black again at 11 s
    // and 12 s.
    h.advance(1000);
    h.c()->onFieldPressed(1);
    QCOMPARE(h.shown(0), QStringLiteral("native 3"));
    QCOMPARE(h.shown(1), QStringLiteral("native 4"));
    // Now at 11 s: field 0 has just got its next line, while field 1 has another second in red.
    h.advance(2500);
    QCOMPARE(h.field(0)->textArea->color(), AbstractQuickmatchComponent::DEFAULT_COLOR);
    QCOMPARE(h.field(1)->textArea->color(), AbstractQuickmatchComponent::INCORRECT_COLOR);
    // A new set shows its first line in black.
    h.c()->onNextButtonClicked();
    h.advance(2000);
    QCOMPARE(h.field(0)->textArea->color(), AbstractQuickmatchComponent::DEFAULT_COLOR);
    QVERIFY(h.shown(0).startsWith(QLatin1String("cible")));
}

void QuickmatchGamesTest::blankOrPickedFieldsTakeNoPick()
{
    SingleHarness h;
    // Starting from 5 makes a lost point visible; from 0 the lower limit would hide it.
    h.c()->scoreDisplaySingle->setScore(5);
    h.advance(1999);
    h.c()->onFieldPressed(0);
    // Brings the clock to 3999 ms, one short of field 1's first line.
    h.advance(2000);
    h.c()->onFieldPressed(1);
    QVERIFY(h.platform.audio.effectPlays.isEmpty());
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 5);
    // Field 1 gets its line now. The first of the two picks costs a point, and the second finds
    // the field already picked, so there is one effect and the score goes from 5 to 4.
    h.advance(1);
    h.c()->onFieldPressed(1);
    h.c()->onFieldPressed(1);
    QCOMPARE(h.platform.audio.effectPlays.size(), 1);
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 4);
}

void QuickmatchGamesTest::rightPickStopsTheSetAndPlaysTheLine_data()
{
    QTest::addColumn<bool>("hasAudio");
    QTest::newRow("with line audio") << true;
    QTest::newRow("without line audio") << false;
}

void QuickmatchGamesTest::rightPickStopsTheSetAndPlaysTheLine()
{
    QFETCH(bool, hasAudio);
    SingleHarness h;
    // Set before the pick, since the line's sound is created only when a right pick asks for it.
    h.app->hasAudio = hasAudio;
    h.advance(3000);
    QVERIFY(h.field(0)->isCorrect);
    h.c()->onFieldPressed(0);
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 1);
    // path() counts lines from 1, so line index 0 plays path(1).
    QCOMPARE(h.platform.audio.createdSounds, hasAudio ? QStringList{SingleHarness::path(1)} : QStringList());
    QCOMPARE(h.platform.audio.playing().size(), hasAudio ? 1 : 0);
    QVERIFY(h.platform.audio.effectPlays.isEmpty());
    QCOMPARE(h.c()->activeForeignLines(), 0);
    // The fields are frozen as well as stopped, so no second pick can score on the line still
    // showing.
    QVERIFY(!h.field(0)->takesTouches() && !h.field(1)->takesTouches());
    // Both fields stay as they were, and nothing moves any more.
    QVERIFY(h.field(0)->isVisible() && h.field(1)->isVisible());
    h.advance(60000);
    // Field 1 would have started at 4 s. It is still blank, so the right pick has stopped the
    // set-start timer as well as the field timer.
    QCOMPARE(h.positions(), QStringLiteral("0,-"));
    // The next set unfreezes the fields; the line audio plays on.
    h.c()->onNextButtonClicked();
    QCOMPARE(h.native(), QStringLiteral("native 2"));
    QVERIFY(h.field(0)->takesTouches() && h.field(1)->takesTouches());
    // Going to the next set neither stops the line audio nor starts another; the score is kept
    // too.
    QCOMPARE(h.platform.audio.playing().size(), hasAudio ? 1 : 0);
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 1);
}

void QuickmatchGamesTest::resumeAfterARightPickCyclesAgain()
{
    SingleHarness h;
    h.advance(2000);
    h.c()->onFieldPressed(0);
    // Resume makes the fields take touches again without a new set, so the line already matched is
    // still on field 0.
    h.c()->unpause();
    QVERIFY(h.field(0)->takesTouches());
    // The field picked right takes no pick until its next line.
    h.c()->onFieldPressed(0);
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 1);
    // Field 0 offers positions 2, 4 and then 0 again: the line to match.
    h.advance(3500 + 3500);
    // Counted from Resume at 2 s: field 1 gets position 1 at 4 s and 3 at 7.5 s, field 0 gets 2 at
    // 5.5 s and 4 at 9 s, which is now.
    QCOMPARE(h.positions(), QStringLiteral("4,3"));
    h.advance(3500);
    QCOMPARE(h.position(0), QStringLiteral("0"));
    h.c()->onFieldPressed(0);
    QCOMPARE(h.c()->scoreDisplaySingle->score(), 2);
    // One channel for each right pick; the pick refused in between opened none.
    QCOMPARE(h.platform.audio.channels.size(), 2);
    QCOMPARE(h.platform.audio.lastChannel()->sound()->path(), SingleHarness::path(1));
}

void QuickmatchGamesTest::judgingIsByLineIndex()
{
    // Lines 2 and 4 share their French text.
    StoryScript script = plainScript(20);
    // Field 1 shows index 1 and then index 3, so its text is the same before and after the change.
    // A field that compared texts to notice a new line would stay red and picked.
    script[1].targetText = QStringLiteral("Oui.");
    script[3].targetText = QStringLiteral("Oui.");
    script[1].nativeText = QStringLiteral("<font color='#333399'>Yes</font>_indeed.");
    SingleHarness h(script);
    h.advance(4000);
    QCOMPARE(h.shown(1), QStringLiteral("Oui."));
    // Index 1 differs from the line to match, index 0, and that decides, whatever the text says.
    QVERIFY(!h.field(1)->isCorrect);
    h.c()->onFieldPressed(1);
    QCOMPARE(h.shown(1), QStringLiteral("Yes indeed."));
    // The next line of that field has the same French text: it shows it, in black.
    h.advance(3500);
    QCOMPARE(h.field(1)->lineNum(), 3);
    QCOMPARE(h.shown(1), QStringLiteral("Oui."));
    QCOMPARE(h.field(1)->textArea->color(), AbstractQuickmatchComponent::DEFAULT_COLOR);
    // Cleared with the new line, otherwise the field would refuse picks from here on.
    QVERIFY(!h.field(1)->wasSelected);
}

void QuickmatchGamesTest::twoPlayerKeys_data()
{
    QTest::addColumn<QList<KeyStep>>("steps");
    QTest::addColumn<int>("sounds");

    // Field 0 offers the line to match from 2 s, field 1 a wrong line from
    // 4 s, and field 0 a wrong line from 5.5 s.
    QTest::newRow("keys before the lines arrive do nothing")
        << QList<KeyStep>{{0, Qt::Key_Q, 0, 0}, {0, Qt::Key_O, 0, 0}, {1999, Qt::Key_A, 0, 0}, {0, Qt::Key_L, 0, 0},
                          {2000, Qt::Key_A, 0, 0}, {0, Qt::Key_L, 0, 0}}
        << 0;
    // Q and A are teal's keys for fields 0 and 1, O and L purple's. At 5.5 s Q spends field 0 for
    // both players, so O does nothing, and L does the same to field 1 before A. Both fields reopen
    // 3.5 s later, at 9 s, where O costs purple a second point.
    QTest::newRow("a wrong pick closes the field to both players")
        << QList<KeyStep>{{5500, Qt::Key_Q, 0, -1}, {0, Qt::Key_Q, 0, -1}, {0, Qt::Key_O, 0, -1},
                          {0, Qt::Key_L, -1, -1}, {0, Qt::Key_A, -1, -1}, {3499, Qt::Key_O, -1, -1},
                          {1, Qt::Key_O, -2, -1}}
        << 3;
    // Each pick restarts field 1, so its next lines come at 7.5 s and 11 s. They are positions 3
    // and 5, both wrong, and the last step sends no key and shows that the score does not drift.
    QTest::newRow("scores stay below zero") << QList<KeyStep>{{4000, Qt::Key_A, 0, -1}, {3500, Qt::Key_A, 0, -2},
                                                              {3500, Qt::Key_A, 0, -3}, {10000, 0, 0, -3}}
                                            << 3;
    // At 5.5 s both fields hold wrong lines, so a key taken for a pick by mistake would cost a
    // point.
    QTest::newRow("other keys and case do nothing") << QList<KeyStep>{{5500, Qt::Key_W, 0, 0}, {0, Qt::Key_P, 0, 0},
                                                                      {0, Qt::Key_Shift, 0, 0}, {0, Qt::Key_Z, 0, 0}}
                                                    << 0;
}

void QuickmatchGamesTest::twoPlayerKeys()
{
    QFETCH(QList<KeyStep>, steps);
    QFETCH(int, sounds);
    MultiHarness h;
    for (const KeyStep &step : steps) {
        h.advance(step.waitMs);
        // Key 0 marks a step that only waits and compares.
        if (step.key)
            h.c()->onKeyDown(step.key);
        QCOMPARE(h.c()->scoreDisplayPurple->score(), step.purple);
        QCOMPARE(h.c()->scoreDisplayTeal->score(), step.teal);
    }
    QCOMPARE(h.platform.audio.effectPlays.size(), sounds);
    // No row makes a right pick, so no line audio may have been created.
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
}

void QuickmatchGamesTest::twoPlayerRightPickEndsTheSetForBoth()
{
    MultiHarness h;
    QList<QQuickItem *> selectors{h.c()->p1Selector0, h.c()->p1Selector1, h.c()->p2Selector0, h.c()->p2Selector1};
    h.advance(4000);
    // Teal picks field 0 through the selector's handler, not a key. The two purple keys that
    // follow arrive after the set is decided and change nothing.
    h.c()->onP2Line0Selected();
    h.c()->onKeyDown(Qt::Key_O);
    h.c()->onKeyDown(Qt::Key_L);
    QCOMPARE(h.c()->scoreDisplayTeal->score(), 1);
    QCOMPARE(h.c()->scoreDisplayPurple->score(), 0);
    QCOMPARE(h.platform.audio.createdSounds, QStringList{MultiHarness::path(1)});
    // Hiding the selectors is what closes the set to both players; the fields themselves stay
    // visible.
    for (QQuickItem *s : selectors)
        QVERIFY(!s->isVisible());
    QVERIFY(h.field(0)->isVisible() && h.field(1)->isVisible());
    // Resume in the menu's "Base" leaves the selectors hidden: no more picks.
    QuickmatchPauseMenu *menu = h.pause();
    QVERIFY(menu);
    menu->onResumeClicked();
    QVERIFY(!h.openMenu());
    // Field 1 still shows a wrong line here, so if A counted, teal would drop from 1 to 0.
    h.advance(1500);
    h.c()->onKeyDown(Qt::Key_A);
    QCOMPARE(h.c()->scoreDisplayTeal->score(), 1);
    // The next set shows them again; the keys count once the lines arrive.
    h.c()->onNextButtonClicked();
    for (QQuickItem *s : selectors)
        QVERIFY(s->isVisible() && s->isEnabled());
    // The selectors are back but field 0 is blank, so the key is ignored without a penalty.
    h.c()->onKeyDown(Qt::Key_O);
    QCOMPARE(h.c()->scoreDisplayPurple->score(), 0);
    h.advance(2000);
    // The first set used positions 0 and 1, so the shared position gives field 0 position 2, a
    // wrong line.
    QVERIFY(!h.field(0)->isCorrect);
    h.c()->onKeyDown(Qt::Key_O);
    QCOMPARE(h.c()->scoreDisplayPurple->score(), -1);
}

void QuickmatchGamesTest::twoPlayerFieldsTakeNoTouch()
{
    MultiHarness h;
    // At 5.5 s field 0 has moved to a wrong line, so a Q that counts lowers teal to -1. The same
    // key is sent during the pause and after it, and only the second may score.
    h.advance(5500);
    QVERIFY(!h.field(0)->takesTouches() && !h.field(1)->takesTouches());
    QCOMPARE(h.c()->state(), AbstractQuickmatchComponent::MULTI);
    // While paused, neither keys nor selectors pick.
    QuickmatchPauseMenu *menu = h.pause();
    h.c()->onKeyDown(Qt::Key_Q);
    QVERIFY(!h.c()->p2Selector0->isEnabled());
    QCOMPARE(h.c()->scoreDisplayTeal->score(), 0);
    menu->onResumeClicked();
    QVERIFY(h.c()->p2Selector0->isEnabled());
    h.c()->onKeyDown(Qt::Key_Q);
    QCOMPARE(h.c()->scoreDisplayTeal->score(), -1);
}

void QuickmatchGamesTest::pauseMenuShowsWhereTheGameStands_data()
{
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("lineNum");

    QTest::newRow("first line, no points") << 1 << 0 << "0 Points" << 1;
    QTest::newRow("one point has no singular") << 3 << 1 << "1 Points" << 3;
    QTest::newRow("last line") << 20 << 7 << "7 Points" << 20;
}

void QuickmatchGamesTest::pauseMenuShowsWhereTheGameStands()
{
    QFETCH(int, sets);
    QFETCH(int, score);
    QFETCH(QString, points);
    QFETCH(int, lineNum);
    SingleHarness h;
    // The harness opens on the first line, so the loop makes one set fewer than the row names.
    for (int i = 1; i < sets; ++i)
        h.c()->newSet();
    h.c()->scoreDisplaySingle->setScore(score);
    auto *menu = qobject_cast<QuickmatchSinglePauseMenu *>(h.pause());
    QVERIFY(menu);
    QCOMPARE(menu->state(), LinePauseMenu::BASE);
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), points);
    // The menu counts lines from 1, the game from 0.
    QCOMPARE(menu->lineNumButton->lineNum(), lineNum);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/20"));
    QVERIFY(!h.field(0)->takesTouches());
    QCOMPARE(h.c()->activeForeignLines(), 0);
}

void QuickmatchGamesTest::changeLineIsEnteredOnResume_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("entered");

    QTest::newRow("first row") << QList<int>{0} << 0;
    QTest::newRow("last row") << QList<int>{19} << 19;
    QTest::newRow("several moves, the last counts") << QList<int>{4, 11, 8} << 8;
    // With no move made, Resume still enters the selected row, here the current line with index 2.
    QTest::newRow("list not moved") << QList<int>{} << 2;
    QTest::newRow("moved away and back") << QList<int>{6, 2} << 2;
}

void QuickmatchGamesTest::changeLineIsEnteredOnResume()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, entered);
    MultiHarness h;
    h.c()->newSet();
    h.c()->newSet();
    h.advance(5500);
    h.c()->onKeyDown(Qt::Key_O);
    // Field 0 moved to a wrong line at 5.5 s, so the pick just made has left a score other than 0
    // to carry through the change of line.
    const int purple = h.c()->scoreDisplayPurple->score();
    QuickmatchPauseMenu *menu = h.pause();
    menu->onChangeLinePressed();
    QCOMPARE(menu->state(), LinePauseMenu::CHANGE_LINE_NUM);
    QCOMPARE(menu->spinnerList->count(), 20);
    // The list opens on the game's own line, index 2 after two calls of newSet.
    QCOMPARE(menu->spinnerList->selectedIndex(), 2);
    QCOMPARE(menu->spinnerList->rowList().at(2).name, QStringLiteral("3: cible 3"));
    for (int row : moves)
        menu->spinnerList->settle(row);
    // Nothing changes under the menu until Resume.
    QCOMPARE(h.native(), QStringLiteral("native 3"));
    QCOMPARE(h.c()->activeForeignLines(), 0);
    menu->onResumeClicked();
    QVERIFY(!h.openMenu());
    QCOMPARE(h.c()->currentLineNum, entered);
    QCOMPARE(h.native(), QStringLiteral("native %1").arg(entered + 1));
    // Even re-entering the same line draws a new set and blanks the fields, unlike Resume in the
    // menu's base state, which keeps what they show.
    QCOMPARE(h.positions(), QStringLiteral("-,-"));
    QCOMPARE(h.c()->scoreDisplayPurple->score(), purple);
    QVERIFY(h.c()->selectorsTakePicks());
    h.advance(2000);
    QCOMPARE(h.field(0)->hasLine(), true);
    h.c()->newSet();
    // Later sets go on from the line entered. From the last row, 19, the next is (19 + 1) % 20 =
    // 0.
    QCOMPARE(h.c()->currentLineNum, (entered + 1) % 20);
}

void QuickmatchGamesTest::resumeInBaseSetsTheSetGoingAgain()
{
    SingleHarness h;
    h.advance(4500);
    QuickmatchPauseMenu *menu = h.pause();
    h.advance(60000);
    QCOMPARE(h.positions(), QStringLiteral("0,1"));
    menu->onResumeClicked();
    QVERIFY(!h.openMenu());
    QVERIFY(h.field(0)->takesTouches() && h.field(1)->takesTouches());
    QCOMPARE(h.c()->activeForeignLines(), 2);
    h.advance(3500);
    // Resume started both field timers together, so the fields change at the same moment and lose
    // the offset they had before the pause.
    QCOMPARE(h.positions(), QStringLiteral("2,3"));
}

void QuickmatchGamesTest::mainMenuLeavesTheGamePausedBelow()
{
    SingleHarness h;
    h.advance(2000);
    h.c()->onFieldPressed(0);
    FakeChannel *line = h.platform.audio.lastChannel();
    QVERIFY(line && line->isPlaying());
    // The right pick stopped the set. It is set going again first, so that the pause menu opens
    // over a running game.
    h.c()->unpause();
    QuickmatchPauseMenu *menu = h.pause();
    menu->onMainMenuTouched();
    QCOMPARE(h.screens->names.last(), QStringLiteral("ParolinoHomeView"));
    // The menu stays open over the game while the home screen is shown, and it is what resumes the
    // game later.
    QCOMPARE(h.openMenu(), menu);
    QVERIFY(menu->isVisible());
    QVERIFY(!line->isPlaying());
    h.advance(60000);
    QCOMPARE(h.c()->activeForeignLines(), 0);
    // Back on the screen, Resume sets it going again: field 1 still waits
    // for its first line.
    menu->onResumeClicked();
    QCOMPARE(h.c()->activeForeignLines(), 1);
    h.advance(2000);
    QCOMPARE(h.c()->activeForeignLines(), 2);
}

QTEST_MAIN(QuickmatchGamesTest)
#include "tst_quickmatchgames.moc"
