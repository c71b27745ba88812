#include "core/gameerror.h"
#include "stories/movies.h"
#include "shell/selectstorymenu.h"
#include "shell/shellharness.h"
#include "widgets/spinnerlist.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

using Setter = void (ParolinoHomeComponent::*)();
const Setter kSetters[] = {&ParolinoHomeComponent::setSnipe, &ParolinoHomeComponent::setNorman,
                           &ParolinoHomeComponent::setAtSea, &ParolinoHomeComponent::setMinute,
                           &ParolinoHomeComponent::setWalterSchnaffs};
const int kStories[] = {Parolino::THE_SNIPE, Parolino::A_NORMAN, Parolino::AT_SEA, Parolino::MINUTE,
                        Parolino::WALTER_SCHNAFFS};
const char *kTitles[] = {"snipeText", "normanText", "atSeaText", "minuteText", "walterSchnaffsText"};

// Drags the list as a finger would, slowly enough not to fling, and waits
// until it comes to rest.
void spinTo(ShellFixture &f, SpinnerList *spinner, int row)
{
    auto *view = qobject_cast<QQuickItem *>(GameFixture::find(spinner, QStringLiteral("spinnerView")));
    QVERIFY(view);
    const double rowHeight = spinner->height() / spinner->property("visibleRows").toInt();
    const int rows = row - spinner->selectedIndex();
    const QPoint start = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
    const QPoint end = start - QPoint(0, qRound(rows * rowHeight));
    QTest::mousePress(f.window, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 12 + 4 * qAbs(rows);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(f.window, start + (end - start) * i / steps, 16);
    QTest::mouseMove(f.window, end, 250); // hold still before lifting
    QTest::mouseRelease(f.window, Qt::LeftButton, Qt::NoModifier, end, 250);
    QTRY_VERIFY(!spinner->property("moving").toBool());
    QTRY_COMPARE(spinner->selectedIndex(), row);
}

// Presses the chooser's backdrop beside the list, at (150, 420) of its page.
void pressBackdrop(SelectStoryMenu *menu)
{
    QQuickItem *page = menu->background;
    const double k = page->width() / 1143.72;
    QTest::mousePress(page->window(), Qt::LeftButton, Qt::NoModifier,
                      page->mapToScene(QPointF(150 * k, 420 * k)).toPoint());
}

} // namespace

// The story chooser over the real home screen.
class StoryChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheCurrentStory_data();
    void opensOnTheCurrentStory();
    void choiceAppliesOnlyWhenClosed_data();
    void choiceAppliesOnlyWhenClosed();
    void tapOnARowSelectsIt();
    void promotionStaysHiddenUntilANewHome();
    void storyWithoutARowIsReported();
    void indexWithoutARowLoadsNothing();
};

void StoryChooserTest::opensOnTheCurrentStory_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < 5; ++row)
        QTest::addRow("%s", kTitles[row]) << row;
}

void StoryChooserTest::opensOnTheCurrentStory()
{
    QFETCH(int, row);
    ShellFixture f;
    ParolinoHomeComponent *home = f.home();
    (home->*kSetters[row])();

    GameFixture::press(home->selectStory);
    auto *menu = f.overlay<SelectStoryMenu>();
    QVERIFY(menu);
    QCOMPARE(menu->ownerCasted.data(), home);
    QCOMPARE(menu->spinnerList->count(), 5);
    QStringList rows;
    for (const SpinnerList::Row &r : menu->spinnerList->rowList())
        rows.append(r.name);
    QCOMPARE(rows, (QStringList{"The Snipe", "A Norman", "At Sea", "Minuet", "Walter Schnaffs"}));
    QCOMPARE(menu->spinnerList->selectedIndex(), row);
    QCOMPARE(menu->spinnerList->selectedId().toInt(), kStories[row]);
    auto *view = GameFixture::find(menu->spinnerList, QStringLiteral("spinnerView"));
    QTRY_COMPARE(view->property("currentIndex").toInt(), row);

    // The Snipe's title shows beside the current one while the chooser is open.
    QStringList shown{QStringLiteral("snipeText")};
    if (row != 0)
        shown.append(QLatin1String(kTitles[row]));
    QCOMPARE(visibleTitles(home), shown);
    QVERIFY(!shownOnScreen(home->freeLimitedLeft));
}

void StoryChooserTest::choiceAppliesOnlyWhenClosed_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("chosen");
    QTest::newRow("out and back, backdrop") << 0 << QList<int>{3, 0} << "background" << 0;
    QTest::newRow("to the last row, main-menu icon") << 0 << QList<int>{4} << "mainMenuIcon" << 4;
    QTest::newRow("from A Norman up one, outside the page") << 1 << QList<int>{0} << "outside" << 0;
    QTest::newRow("unmoved, backdrop") << 1 << QList<int>{} << "background" << 1;
    QTest::newRow("two down, main-menu icon") << 2 << QList<int>{4} << "mainMenuIcon" << 4;
}

void StoryChooserTest::choiceAppliesOnlyWhenClosed()
{
    QFETCH(int, current);
    QFETCH(QList<int>, moves);
    QFETCH(QString, close);
    QFETCH(int, chosen);

    ShellFixture f;
    ParolinoHomeComponent *home = f.home();
    (home->*kSetters[current])();
    GameFixture::press(home->selectStory);
    auto *menu = f.overlay<SelectStoryMenu>();
    QVERIFY(menu);
    const StoryScriptPtr before = f.game->movieData;
    const QStringList titlesBefore = visibleTitles(home);
    QSignalSpy changes(menu->spinnerList, &SpinnerList::selectionChanged);

    for (int row : moves) {
        spinTo(f, menu->spinnerList, row);
        if (QTest::currentTestFailed())
            return;
        // Nothing is loaded while the chooser is open.
        QCOMPARE(f.game->selectedStory, kStories[current]);
        QCOMPARE(f.game->movieData, before);
        QCOMPARE(visibleTitles(home), titlesBefore);
    }
    QCOMPARE(changes.count(), moves.size());

    QList<int> loaded;
    bool attachedWhenLoaded = true;
    connect(home, &ParolinoHomeComponent::storyLoaded, home, [&](int story) {
        loaded.append(story);
        attachedWhenLoaded = home->childItems().contains(menu);
    });
    if (close == QLatin1String("outside"))
        f.tapAt(QPoint(3, f.window->height() / 2)); // the margin beside the page
    else if (close == QLatin1String("background"))
        pressBackdrop(menu);
    else
        GameFixture::press(GameFixture::find(menu, close));

    QCOMPARE(loaded, QList<int>{kStories[chosen]});
    QVERIFY(!attachedWhenLoaded);
    QVERIFY(!f.overlay<SelectStoryMenu>());
    QCOMPARE(f.game->selectedStory, kStories[chosen]);
    QVERIFY(f.game->movieData != before);
    QCOMPARE(visibleTitles(home), QStringList{QLatin1String(kTitles[chosen])});
    f.idle();
    QCOMPARE(f.screens().size(), 1); // no new home screen
    // The home takes touches again at once.
    GameFixture::press(home->instructions);
    QVERIFY(f.overlay<AbstractPauseMenu>());
}

void StoryChooserTest::tapOnARowSelectsIt()
{
    ShellFixture f;
    GameFixture::press(f.home()->selectStory);
    auto *menu = f.overlay<SelectStoryMenu>();
    QVERIFY(menu);
    QSignalSpy changes(menu->spinnerList, &SpinnerList::selectionChanged);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = GameFixture::find(menu->spinnerList, QStringLiteral("spinnerRow2"))));
    GameFixture::tap(row);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 2);
    QCOMPARE(menu->spinnerList->selectedIndex(), 2);
    pressBackdrop(menu);
    QCOMPARE(f.game->selectedStory, Parolino::AT_SEA);
}

void StoryChooserTest::promotionStaysHiddenUntilANewHome()
{
    ShellFixture f;
    ParolinoHomeComponent *home = f.home();
    GameFixture::press(home->selectStory);
    pressBackdrop(f.overlay<SelectStoryMenu>());
    QVERIFY(!shownOnScreen(home->freeLimitedLeft));
    GameFixture::press(home->referenceIcon);
    QVERIFY(!shownOnScreen(home->freeLimitedLeft));
    f.idle();
    f.game->returnToMainMenu();
    f.idle();
    QVERIFY(f.home() != home);
    QVERIFY(f.home()->freeLimitedLeft->isVisible());
}

void StoryChooserTest::storyWithoutARowIsReported()
{
    ShellFixture f;
    f.game->selectedStory = Parolino::DQ;
    QTest::ignoreMessage(QtWarningMsg, "unregistered story");
    GameFixture::press(f.home()->selectStory);
    auto *menu = f.overlay<SelectStoryMenu>();
    QVERIFY(menu);
    QCOMPARE(menu->ownerCasted.data(), f.home());
    QCOMPARE(f.game->selectedStory, Parolino::DQ);
}

void StoryChooserTest::indexWithoutARowLoadsNothing()
{
    // A chooser whose list has no row selected.
    ShellFixture f;
    ParolinoHomeComponent *home = f.home();
    home->setNorman();
    GameFixture::press(home->selectStory);
    auto *menu = f.overlay<SelectStoryMenu>();
    QVERIFY(menu);
    menu->spinnerList->setRowList({});
    QSignalSpy loaded(home, &ParolinoHomeComponent::storyLoaded);
    QTest::ignoreMessage(QtWarningMsg, "unrecognized selection");
    pressBackdrop(menu);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!f.overlay<SelectStoryMenu>());
    QCOMPARE(f.game->selectedStory, Parolino::A_NORMAN);
}

QTEST_MAIN(StoryChooserTest)
#include "tst_storychooser.moc"
