#include "core/gameerror.h"
#include "stories/movies.h"
#include "glossary/plutils.h"
#include "shell/shellharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// The home screen on the real QML: first start, scaling, mode icons, the
// Back key, Exit and full screen.
class HomeTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartLoadsTheSnipe();
    void controlsScaleOnceFromTheDesignSize();
    void newHomeReloadsTheCurrentStory();
    void modeIconsFreezeAndPush_data();
    void modeIconsFreezeAndPush();
    void unrecognizedSelectionIsReported();
    void backKeyDoesNothingOnAHome_data();
    void backKeyDoesNothingOnAHome();
    void exitEndsTheApplication();
    void everyNewHomeGoesFullScreen();
};

void HomeTest::firstStartLoadsTheSnipe()
{
    ShellFixture f;
    QVERIFY(f.homeView());
    ParolinoHomeComponent *home = f.home();
    QVERIFY(home);
    Parolino &app = *f.game;

    QCOMPARE(app.selectedStory, Parolino::THE_SNIPE);
    QCOMPARE(app.selectedLanguage, Parolino::FRENCH);
    QVERIFY(app.movieData);
    const qsizetype lines = FrenchMovies::getSnipe()->size();
    QVERIFY(lines > 0);
    QCOMPARE(app.movieData->size(), lines);
    QCOMPARE(app.audioURLBase, QStringLiteral("./snd/snipe/"));
    QCOMPARE(app.imageURLBase, FrenchMovies::IMAGE_SNIPE);
    QVERIFY(app.hasAudio);
    QVERIFY(app.addZeroesToAudio);
    QVERIFY(app.usesLatinAlphabet);
    QVERIFY(!app.hasImages);
    QVERIFY(PLUtils::txtGloss && !PLUtils::txtGloss->isEmpty());
    QVERIFY(PLUtils::imgGloss && PLUtils::imgGloss->isEmpty());

    QCOMPARE(visibleTitles(home), QStringList{QStringLiteral("snipeText")});
    for (QQuickItem *item : {home->background, home->scrambledIcon, home->quickmatchIcon, home->guessIcon,
                             home->referenceIcon, home->freeLimitedLeft, home->about, home->instructions,
                             home->selectStory, home->exit})
        QVERIFY2(item && item->isVisible(), qPrintable(item ? item->objectName() : QStringLiteral("missing")));
    QCOMPARE(home->background->property("name").toString(), ParolinoHomeComponent::backgroundClass);
    QVERIFY(!f.homeView()->isFrozen());
    QCOMPARE(f.homeView()->title(), QString());
    QCOMPARE(f.homeView()->backgroundColor(), QColor(0xFF, 0xB8, 0x73));

    // The shadows fade in on the eight controls and the title.
    for (QQuickItem *item : {home->freeLimitedLeft, home->selectStory, home->instructions, home->about,
                             home->scrambledIcon, home->referenceIcon, home->quickmatchIcon, home->guessIcon})
        QCOMPARE(item->property("shadowDuration").toInt(), 2000);
    QCOMPARE(home->snipeText->property("shadowDuration").toInt(), 3000);
    QVERIFY(home->snipeText->property("shadowed").toBool());
}

void HomeTest::controlsScaleOnceFromTheDesignSize()
{
    ShellFixture f;
    ParolinoHomeComponent *first = f.home();
    f.platform.screen.value = QSize(1920, 1280);
    f.game->returnToMainMenu();
    f.idle();
    ParolinoHomeComponent *second = f.home();
    QVERIFY(second && second != first);

    auto controls = [](ParolinoHomeComponent *h) {
        return QList<QQuickItem *>{h->dqText,        h->snipeText,      h->normanText, h->atSeaText,
                                   h->minuteText,    h->rashamonText,   h->walterSchnaffsText,
                                   h->scrambledIcon, h->quickmatchIcon, h->guessIcon,  h->referenceIcon,
                                   h->freeLimitedLeft, h->about,        h->selectStory, h->instructions,
                                   h->exit};
    };
    const auto designed = controls(first); // at 960 x 640 scaling leaves them as laid out
    const auto scaled = controls(second);
    for (int i = 0; i < designed.size(); ++i) {
        const QString name = designed[i]->objectName();
        QVERIFY2(qFuzzyCompare(scaled[i]->x(), 2 * designed[i]->x()), qPrintable(name));
        QVERIFY2(qFuzzyCompare(scaled[i]->y(), 2 * designed[i]->y()), qPrintable(name));
        QVERIFY2(qFuzzyCompare(scaled[i]->width(), 2 * designed[i]->width()), qPrintable(name));
        QVERIFY2(qFuzzyCompare(scaled[i]->height(), 2 * designed[i]->height()), qPrintable(name));
    }
    // The backdrop only covers the screen.
    QCOMPARE(second->background->size(), first->background->size());
}

void HomeTest::newHomeReloadsTheCurrentStory()
{
    ShellFixture f;
    ParolinoHomeComponent *first = f.home();
    first->setNorman();
    const StoryScriptPtr firstScript = f.game->movieData;
    const GlossMapPtr firstGloss = PLUtils::txtGloss;

    f.game->returnToMainMenu();
    f.idle();
    QCOMPARE(f.screens().size(), 2);
    ParolinoHomeComponent *second = f.home();
    QVERIFY(second && second != first);
    QCOMPARE(f.game->selectedStory, Parolino::A_NORMAN);
    QCOMPARE(visibleTitles(second), QStringList{QStringLiteral("normanText")});
    QVERIFY(f.game->movieData != firstScript);
    QCOMPARE(*f.game->movieData, *firstScript);
    QVERIFY(PLUtils::txtGloss != firstGloss);
}

void HomeTest::modeIconsFreezeAndPush_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<QString>("pushed");
    QTest::newRow("Scramble") << "scrambledIcon" << int(Parolino::QUICKMATCH) << int(Parolino::SCRAMBLED)
                              << "SelectPlayers";
    QTest::newRow("Quickmatch") << "quickmatchIcon" << int(Parolino::SCRAMBLED) << int(Parolino::QUICKMATCH)
                                << "SelectPlayers";
    QTest::newRow("Guess the Next Line") << "guessIcon" << int(Parolino::QUICKMATCH) << int(Parolino::QUICKMATCH)
                                         << "GuessTheNextLineView";
    QTest::newRow("Reference") << "referenceIcon" << int(Parolino::QUICKMATCH) << int(Parolino::QUICKMATCH)
                               << "ReferenceView";
}

void HomeTest::modeIconsFreezeAndPush()
{
    QFETCH(QString, icon);
    QFETCH(int, modeBefore);
    QFETCH(int, modeAfter);
    QFETCH(QString, pushed);

    ShellFixture f;
    ParolinoHomeView *view = f.homeView();
    ParolinoHomeComponent *home = f.home();
    QSignalSpy frozen(view, &ParolinoHomeView::frozenChanged);
    f.game->toLoadAfterPlayerSelection = modeBefore;
    QQuickItem *control = f.control(icon);
    QVERIFY(control);
    const QPoint at = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();

    // A double tap: the second press comes before the new screen is shown.
    f.tapAt(at);
    f.tapAt(at);
    f.idle();

    QCOMPARE(f.game->toLoadAfterPlayerSelection, modeAfter);
    QCOMPARE(f.screens().size(), 2);
    QCOMPARE(f.screens().first(), view);
    QCOMPARE(f.top()->property("title").toString(), pushed);
    QVERIFY(view->isFrozen());
    QCOMPARE(frozen.count(), 1);
    for (QQuickItem *item : {home->scrambledIcon, home->quickmatchIcon, home->guessIcon, home->referenceIcon,
                             home->freeLimitedLeft, home->dqText, home->snipeText, home->normanText,
                             home->atSeaText, home->minuteText, home->walterSchnaffsText, home->instructions,
                             home->selectStory})
        QVERIFY2(!shownOnScreen(item), qPrintable(item->objectName()));
    QVERIFY(shownOnScreen(home->background));
    QVERIFY(shownOnScreen(home->about));
    QVERIFY(shownOnScreen(home->exit));
    QVERIFY(!shownOnScreen(home->rashamonText));
}

void HomeTest::unrecognizedSelectionIsReported()
{
    ShellFixture f;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized selection");
    QVERIFY(!guard([&] { f.homeView()->onSelection(Parolino::PICTURE_IT); }));
    f.idle();
    QCOMPARE(f.screens().size(), 1);
}

void HomeTest::backKeyDoesNothingOnAHome_data()
{
    QTest::addColumn<bool>("overAGameScreen");
    QTest::addColumn<int>("key");
    QTest::newRow("first home, Back") << false << int(Qt::Key_Back);
    QTest::newRow("first home, Escape") << false << int(Qt::Key_Escape);
    QTest::newRow("home over a game screen, Back") << true << int(Qt::Key_Back);
    QTest::newRow("home over a game screen, Escape") << true << int(Qt::Key_Escape);
}

void HomeTest::backKeyDoesNothingOnAHome()
{
    QFETCH(bool, overAGameScreen);
    QFETCH(int, key);
    ShellFixture f;
    if (overAGameScreen) {
        f.game->pushView(QStringLiteral("GuessTheNextLineView"));
        f.idle();
        f.game->returnToMainMenu();
        f.idle();
    }
    const QList<QQuickItem *> before = f.screens();
    QVERIFY(f.homeView() && f.homeView()->isActive());

    QTest::keyClick(f.window, Qt::Key(key));
    f.idle();
    QCOMPARE(f.screens(), before);
    QVERIFY(f.game->keyDown(key));
    f.idle();
    QCOMPARE(f.screens(), before);
    QCOMPARE(f.platform.display.exitRequests, 0);
    // Other keys pass on.
    QVERIFY(!f.game->keyDown(Qt::Key_A));
}

void HomeTest::exitEndsTheApplication()
{
    ShellFixture f;
    f.game->returnToMainMenu();
    f.idle();
    GameFixture::press(f.control(QStringLiteral("exit")));
    QCOMPARE(f.platform.display.exitRequests, 1);
}

void HomeTest::everyNewHomeGoesFullScreen()
{
    ShellFixture f;
    const int atStart = f.platform.display.fullScreenRequests;
    QCOMPARE(atStart, 1);
    f.game->returnToMainMenu();
    f.idle();
    QCOMPARE(f.platform.display.fullScreenRequests, atStart + 1);
    // Overlays and other screens leave it alone.
    GameFixture::press(f.control(QStringLiteral("instructions")));
    QVERIFY(f.control(QStringLiteral("nextModeIcon")));
    GameFixture::press(f.control(QStringLiteral("mainMenuIcon")));
    GameFixture::press(f.control(QStringLiteral("scrambledIcon")));
    f.idle();
    QCOMPARE(f.titles().last(), QStringLiteral("SelectPlayers"));
    QCOMPARE(f.platform.display.fullScreenRequests, atStart + 1);
}

QTEST_MAIN(HomeTest)
#include "tst_home.moc"
