#include "support/gamefixture.h"
#include "stories/movies.h"
#include "reference/referencecomponent.h"
#include "reference/referencepausemenu.h"
#include "widgets/linetext.h"

#include <QTest>

using namespace parolino;
using namespace parolino::test;

// The Reference screen in the real game window, over the fakes.
class ReferenceScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void showNextAndSwitchesAnswerTouches();
    void pauseMenuOverTheScreen();
    void touchesDuringTheFadeAreIgnored();
    void backKeyLeavesTheScreenSilent();

private:
    // Pushes the Reference screen over a story of The Snipe.
    ReferenceComponent *open(GameFixture &game, bool settle = true);
    static bool faceShown(QQuickItem *root, const char *face);
    // A full tap through the window, for controls that may go away on the press.
    static void tapAt(QQuickWindow *window, QQuickItem *item);
};

void ReferenceScreenTest::tapAt(QQuickWindow *window, QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

ReferenceComponent *ReferenceScreenTest::open(GameFixture &game, bool settle)
{
    game.settle();
    game.game->movieData = FrenchMovies::getSnipe();
    game.game->audioURLBase = FrenchMovies::AUDIO_SNIPE;
    game.game->addZeroesToAudio = true;
    game.game->hasAudio = true;
    game.game->selectedLanguage = Parolino::FRENCH;
    QQuickItem *home = game.top();
    QQuickItem *icon = GameFixture::find(home, QStringLiteral("referenceIcon"));
    if (icon && icon->isVisible())
        GameFixture::press(icon);
    else
        game.game->pushView(QStringLiteral("ReferenceView"));
    if (settle)
        game.settle();
    QQuickItem *screen = game.top();
    if (!screen || screen->property("title").toString() != QLatin1String("ReferenceView"))
        return nullptr;
    return qobject_cast<ReferenceComponent *>(GameFixture::find(screen, QStringLiteral("referenceComponent")));
}

bool ReferenceScreenTest::faceShown(QQuickItem *root, const char *face)
{
    QQuickItem *item = GameFixture::find(root, QLatin1String(face));
    return item && item->isVisible();
}

void ReferenceScreenTest::showNextAndSwitchesAnswerTouches()
{
    GameFixture game;
    QVERIFY(game.window);
    ReferenceComponent *c = open(game);
    QVERIFY(c);
    QCOMPARE(c->size(), QSizeF(game.window->size()));
    const MovieLine &first = game.game->movieData->at(0);
    auto text = [](LineDisplay *line) { return line->textArea->text(); };
    QString target = first.targetText;
    target.replace(QLatin1Char('_'), QLatin1Char(' '));
    QCOMPARE(text(c->topLine), target);
    QVERIFY(text(c->bottomLine).isEmpty());
    QCOMPARE(game.platform.audio.createdSounds.last(), QStringLiteral("./snd/snipe/001.mp3"));
    QVERIFY(faceShown(c, "showFace"));
    QVERIFY(faceShown(c, "autoFace"));
    QVERIFY(faceShown(c, "faceFrench"));

    QQuickItem *showNext = GameFixture::find(c, QStringLiteral("showAndNextLineButton"));
    QQuickItem *autoSwitch = GameFixture::find(c, QStringLiteral("autoSwitch"));
    QQuickItem *targetSwitch = GameFixture::find(c, QStringLiteral("targetSwitch"));
    QVERIFY(showNext && autoSwitch && targetSwitch);

    // Acts on touch-down.
    GameFixture::press(showNext);
    QVERIFY(c->bottomLineShowing);
    QVERIFY(faceShown(c, "nextFace"));
    QVERIFY(!faceShown(c, "showFace"));
    QVERIFY(!text(c->bottomLine).isEmpty());
    GameFixture::release(showNext);

    GameFixture::tap(autoSwitch);
    QVERIFY(faceShown(c, "manualFace"));
    QVERIFY(!faceShown(c, "autoFace"));
    QVERIFY(!c->bottomLineShowing);
    QVERIFY(faceShown(c, "showFace"));

    GameFixture::tap(targetSwitch);
    QVERIFY(faceShown(c, "faceEnglish"));
    QVERIFY(!faceShown(c, "faceFrench"));
    QCOMPARE(text(c->topLine), LineText::cleaned(first.nativeText));
    QVERIFY(game.platform.audio.playing().isEmpty());

    GameFixture::tap(showNext);
    GameFixture::tap(showNext);
    QCOMPARE(c->lineNum, 1);
}

void ReferenceScreenTest::pauseMenuOverTheScreen()
{
    GameFixture game;
    ReferenceComponent *c = open(game);
    QVERIFY(c);
    game.platform.audio.lastChannel()->setPosition(700);
    QQuickItem *pause = GameFixture::find(c, QStringLiteral("menuButton"));
    QVERIFY(pause);
    tapAt(game.window, pause);
    auto *menu = c->findChild<ReferencePauseMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->size(), c->size());
    QVERIFY(game.platform.audio.playing().isEmpty());

    // Base: the captions are the backdrop's own.
    QStringList captions;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("drawnText") && item->isVisible())
            captions << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(menu);
    QVERIFY(captions.contains(QStringLiteral("Main Menu")));
    QVERIFY(captions.contains(QStringLiteral("Change Line")));

    // The menu takes the touches meant for the screen beneath.
    QQuickItem *showNext = GameFixture::find(c, QStringLiteral("showAndNextLineButton"));
    GameFixture::tap(showNext);
    QVERIFY(!c->bottomLineShowing);

    GameFixture::tap(GameFixture::find(menu, QStringLiteral("lineNumButton")));
    QCOMPARE(menu->state(), ReferencePauseMenu::CHANGE_LINE_NUM);
    QVERIFY(menu->spinnerList->isVisible());
    QCOMPARE(menu->spinnerList->count(), int(game.game->movieData->size()));
    QCOMPARE(menu->spinnerList->selectedIndex(), 0);

    QPointer<ReferencePauseMenu> watch(menu);
    tapAt(game.window, GameFixture::find(menu, QStringLiteral("listResumeIcon")));
    QVERIFY(watch.isNull() || !watch->parentItem());
    // The line audio goes on from where it was paused.
    QCOMPARE(game.platform.audio.lastChannel()->startPosition(), 700);
    QVERIFY(game.platform.audio.lastChannel()->isPlaying());
    GameFixture::tap(showNext);
    QVERIFY(c->bottomLineShowing);
}

void ReferenceScreenTest::touchesDuringTheFadeAreIgnored()
{
    GameFixture game;
    ReferenceComponent *c = open(game, false);
    QVERIFY(c);
    QVERIFY(game.game->screenStack()->busy());
    GameFixture::tap(GameFixture::find(c, QStringLiteral("showAndNextLineButton")));
    QVERIFY(!c->bottomLineShowing);
    game.settle();
    GameFixture::tap(GameFixture::find(c, QStringLiteral("showAndNextLineButton")));
    QVERIFY(c->bottomLineShowing);
}

void ReferenceScreenTest::backKeyLeavesTheScreenSilent()
{
    GameFixture game;
    ReferenceComponent *c = open(game);
    QVERIFY(c);
    QPointer<ReferenceComponent> watch(c);
    QPointer<test::FakeChannel> channel = game.platform.audio.lastChannel();
    QVERIFY(channel && channel->isPlaying());
    QVERIFY(game.game->keyDown(Qt::Key_Back));
    game.settle();
    QTRY_VERIFY(watch.isNull());
    QVERIFY(channel.isNull() || !channel->isPlaying());
    QCOMPARE(game.platform.clock.pendingCount(), 0);
    game.platform.clock.advance(600000);
    QVERIFY(game.platform.audio.playing().isEmpty());
}

QTEST_MAIN(ReferenceScreenTest)
#include "tst_referencescreen.moc"
