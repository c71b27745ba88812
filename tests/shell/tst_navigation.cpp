#include "core/gameerror.h"
#include "shell/selectplayersview.h"
#include "shell/shellharness.h"

#include <QQuickItem>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// Which screen pushes which, the player-count screen, and the Back key, on
// the real screen stack.
class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void playerCountOpensTheModeScreen_data();
    void playerCountOpensTheModeScreen();
    void modeIsReadAtThePress();
    void laterScrambleIconChoosesScrambleAgain();
    void unrecognizedModeIsReported();
    void stackOnlyGrows();
    void backLeavesAScreenForAFreshHome();
    void backKeyOnAGameScreenPops();
    void playerCountAndStoryScreens();
};

void NavigationTest::playerCountOpensTheModeScreen_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("screen");
    QTest::newRow("Scramble, one player") << "scrambledIcon" << "onePlayer" << "ScrambleSinglePlayerView";
    QTest::newRow("Scramble, two players") << "scrambledIcon" << "twoPlayers" << "ScrambleMultiPlayerView";
    QTest::newRow("Quickmatch, one player") << "quickmatchIcon" << "onePlayer" << "QuickmatchSinglePlayerView";
    QTest::newRow("Quickmatch, two players") << "quickmatchIcon" << "twoPlayers" << "QuickmatchMultiplayerView";
}

void NavigationTest::playerCountOpensTheModeScreen()
{
    QFETCH(QString, icon);
    QFETCH(QString, control);
    QFETCH(QString, screen);
    ShellFixture f;
    GameFixture::press(f.control(icon));
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers"}));
    QQuickItem *button = f.control(control);
    QVERIFY(button);
    // A double tap opens one screen.
    GameFixture::tap(button);
    GameFixture::tap(button);
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers", screen}));
    // The player-count screen stays beneath with both controls.
    QQuickItem *count = f.screens().at(1);
    QVERIFY(shownOnScreen(GameFixture::find(count, QStringLiteral("onePlayer"))));
    QVERIFY(shownOnScreen(GameFixture::find(count, QStringLiteral("twoPlayers"))));
}

void NavigationTest::modeIsReadAtThePress()
{
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    f.game->toLoadAfterPlayerSelection = Parolino::QUICKMATCH;
    GameFixture::press(f.control(QStringLiteral("onePlayer")));
    f.idle();
    QCOMPARE(f.names().last(), QStringLiteral("QuickmatchSinglePlayerView"));
}

void NavigationTest::laterScrambleIconChoosesScrambleAgain()
{
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("quickmatchIcon")));
    f.idle();
    QCOMPARE(f.game->toLoadAfterPlayerSelection, Parolino::QUICKMATCH);
    f.game->returnToMainMenu();
    f.idle();
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    QCOMPARE(f.game->toLoadAfterPlayerSelection, Parolino::SCRAMBLED);
    GameFixture::press(f.control(QStringLiteral("twoPlayers")));
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers", "home", "SelectPlayers", "ScrambleMultiPlayerView"}));
}

void NavigationTest::unrecognizedModeIsReported()
{
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    f.game->toLoadAfterPlayerSelection = Parolino::GUESS;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized mode selection");
    GameFixture::press(f.control(QStringLiteral("onePlayer")));
    QTest::ignoreMessage(QtWarningMsg, "unrecognized mode selection");
    GameFixture::press(f.control(QStringLiteral("twoPlayers")));
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers"}));
    // The game goes on.
    f.game->toLoadAfterPlayerSelection = Parolino::SCRAMBLED;
    GameFixture::press(f.control(QStringLiteral("onePlayer")));
    f.idle();
    QCOMPARE(f.names().last(), QStringLiteral("ScrambleSinglePlayerView"));
}

void NavigationTest::stackOnlyGrows()
{
    // Home, player count, one-player Scramble, main menu, Reference, main menu.
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    GameFixture::press(f.control(QStringLiteral("onePlayer")));
    f.idle();
    f.game->returnToMainMenu();
    f.idle();
    GameFixture::press(f.control(QStringLiteral("referenceIcon")));
    f.idle();
    f.game->returnToMainMenu();
    f.idle();
    QCOMPARE(f.titles(), (QStringList{"", "SelectPlayers", "ScrambleSinglePlayerView", "", "ReferenceView", ""}));
    QCOMPARE(f.names(),
             (QStringList{"home", "SelectPlayers", "ScrambleSinglePlayerView", "home", "ReferenceView", "home"}));
    // Each home built its own story.
    QVERIFY(f.homeOf(f.screens().at(0)) != f.homeOf(f.screens().at(3)));
    QVERIFY(!f.homeView()->isFrozen());
}

void NavigationTest::backLeavesAScreenForAFreshHome()
{
    ShellFixture f;
    ParolinoHomeComponent *first = f.home();
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    QTest::keyClick(f.window, Qt::Key_Escape);
    f.idle();
    QCOMPARE(f.names(), QStringList{"home"});
    ParolinoHomeComponent *fresh = f.home();
    QVERIFY(fresh && fresh != first);
    QVERIFY(!f.homeView()->isFrozen());
    QVERIFY(fresh->scrambledIcon->isVisible());
    QCOMPARE(visibleTitles(fresh), QStringList{QStringLiteral("snipeText")});
    // The fresh home is in charge of the Back key now.
    QVERIFY(f.game->keyDown(Qt::Key_Back));
    f.idle();
    QCOMPARE(f.screens().size(), 1);
    GameFixture::press(fresh->quickmatchIcon);
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers"}));
}

void NavigationTest::backKeyOnAGameScreenPops()
{
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    GameFixture::press(f.control(QStringLiteral("onePlayer")));
    f.idle();
    QVERIFY(f.game->keyDown(Qt::Key_Back));
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers"}));
    GameFixture::press(f.control(QStringLiteral("twoPlayers")));
    f.idle();
    QCOMPARE(f.names(), (QStringList{"home", "SelectPlayers", "ScrambleMultiPlayerView"}));
}

void NavigationTest::playerCountAndStoryScreens()
{
    ShellFixture f;
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    auto *players = qobject_cast<SelectPlayersView *>(f.top());
    QVERIFY(players);
    QVERIFY(!players->actionBarVisible && !players->tabBarVisible);
    QQuickItem *background = f.control(QStringLiteral("background"));
    QCOMPARE(background->property("name").toString(), ParolinoHomeComponent::backgroundClass);
    QCOMPARE(f.control(QStringLiteral("onePlayer"))->property("name").toString(), QStringLiteral("one_player"));
    QCOMPARE(f.control(QStringLiteral("twoPlayers"))->property("name").toString(), QStringLiteral("two_players"));

    f.game->selectStory();
    f.idle();
    QCOMPARE(f.titles().last(), QStringLiteral("SelectStoryView"));
    QVERIFY(qobject_cast<SelectStoryView *>(f.top()));
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
