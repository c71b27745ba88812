#include "support/gamefixture.h"
#include "quickmatch/quickmatchmultiplayercomponent.h"
#include "quickmatch/quickmatchpausemenus.h"
#include "quickmatch/quickmatchsingleplayercomponent.h"
#include "widgets/linetext.h"
#include "stories/movies.h"

#include <QKeyEvent>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// Both Quickmatch screens in the real game window, over the fakes: real
// presses on the real items and real key events through the window.
class QuickmatchScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void onePlayerTouchesTheFields();
    void twoPlayersWithSelectorsAndKeysAtOnce();
    void keysReachOnlyTheActiveOpenScreen();
    void controlsAreScaledToTheScreen();

private:
    // From the home screen through the player count to a Quickmatch screen.
    template <typename Component>
    static Component *open(GameFixture &game, const char *players);
    static void key(QQuickWindow *window, int key, bool autoRepeat = false);
    // A full tap through the window, for controls that may go away on the press.
    static void tapAt(QQuickItem *item);
    static int teal(QuickmatchMultiplayerComponent *c) { return c->scoreDisplayTeal->score(); }
    static int purple(QuickmatchMultiplayerComponent *c) { return c->scoreDisplayPurple->score(); }
};

template <typename Component>
Component *QuickmatchScreenTest::open(GameFixture &game, const char *players)
{
    game.settle();
    QQuickItem *icon = GameFixture::find(game.top(), QStringLiteral("quickmatchIcon"));
    if (!icon)
        return nullptr;
    GameFixture::press(icon);
    game.settle();
    // The story is chosen before the screen opens and reads it.
    game.game->movieData = FrenchMovies::getAtSea();
    game.game->audioURLBase = FrenchMovies::AUDIO_AT_SEA;
    GameFixture::tap(GameFixture::find(game.top(), QLatin1String(players)));
    game.settle();
    return qobject_cast<Component *>(GameFixture::find(game.top(), QStringLiteral("quickmatchComponent")));
}

void QuickmatchScreenTest::key(QQuickWindow *window, int key, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &press);
}

void QuickmatchScreenTest::tapAt(QQuickItem *item)
{
    QVERIFY(item);
    QQuickWindow *window = item->window();
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

void QuickmatchScreenTest::onePlayerTouchesTheFields()
{
    GameFixture game;
    auto *c = open<QuickmatchSinglePlayerComponent>(game, "onePlayer");
    QVERIFY(c);
    QCOMPARE(game.top()->property("title").toString(), QString());
    QCOMPARE(c->lineDisplayText->textArea->text(), LineText::cleaned(game.game->movieData->at(0).nativeText));
    QVERIFY(c->scoreDisplaySingle->isVisible());
    QVERIFY(!c->p1Selector0->isVisible());
    LineSelector *top = c->topLineSelector;
    LineSelector *bottom = c->bottomLineSelector;
    game.platform.clock.advance(4000);
    LineSelector *right = top->isCorrect ? top : bottom->isCorrect ? bottom : nullptr;
    LineSelector *wrong = top->isCorrect ? bottom : top;
    QVERIFY(!wrong->isCorrect);
    GameFixture::tap(wrong);
    QCOMPARE(wrong->textArea->color(), AbstractQuickmatchComponent::INCORRECT_COLOR);
    QCOMPARE(game.platform.audio.effectPlays, QStringList{QStringLiteral("audioMicroRuurp")});
    if (right) {
        GameFixture::tap(right);
        QCOMPARE(c->scoreDisplaySingle->score(), 1);
        QCOMPARE(game.platform.audio.createdSounds.last(), QStringLiteral("./snd/at_sea/001.mp3"));
    }
    // The pause menu covers the fields and shows the score.
    tapAt(GameFixture::find(c, QStringLiteral("menuButton")));
    auto *menu = c->findChild<QuickmatchSinglePauseMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), QStringLiteral("%1 Points").arg(c->scoreDisplaySingle->score()));
    tapAt(GameFixture::find(menu, QStringLiteral("resumeIcon")));
    QTRY_VERIFY(!c->findChild<QuickmatchSinglePauseMenu *>() || !c->findChild<QuickmatchSinglePauseMenu *>()->parentItem());
    tapAt(GameFixture::find(c, QStringLiteral("nextLineButton")));
    QCOMPARE(c->currentLineNum, 1);
    QVERIFY(!top->hasLine() && !bottom->hasLine());
}

void QuickmatchScreenTest::twoPlayersWithSelectorsAndKeysAtOnce()
{
    GameFixture game;
    auto *c = open<QuickmatchMultiplayerComponent>(game, "twoPlayers");
    QVERIFY(c);
    QCOMPARE(game.top()->property("title").toString(), QStringLiteral("QuickmatchMultiplayerView"));
    game.platform.clock.advance(4000);
    const int rightField = c->topLineSelector->isCorrect ? 0 : c->bottomLineSelector->isCorrect ? 1 : -1;
    // Whichever field is wrong: player 1 holds its purple selector down
    // while player 2 presses the key of the other field.
    const int wrongField = rightField == 0 ? 1 : 0;
    QQuickItem *purpleSelector = wrongField == 0 ? c->p1Selector0 : c->p1Selector1;
    GameFixture::press(purpleSelector);
    key(game.window, wrongField == 0 ? Qt::Key_A : Qt::Key_Q);
    GameFixture::release(purpleSelector);
    QCOMPARE(purple(c), -1);
    QCOMPARE(teal(c), rightField == -1 ? -1 : 1);
    // Touching a field itself picks nothing; a held key's repeats neither.
    const int before = purple(c) + teal(c);
    GameFixture::tap(c->topLineSelector);
    key(game.window, Qt::Key_O, true);
    key(game.window, Qt::Key_L, true);
    QCOMPARE(purple(c) + teal(c), before);
}

void QuickmatchScreenTest::keysReachOnlyTheActiveOpenScreen()
{
    {
        GameFixture game;
        auto *c = open<QuickmatchMultiplayerComponent>(game, "twoPlayers");
        QVERIFY(c);
        game.platform.clock.advance(5500);
        // Field 0 now offers its second line of the set, field 1 its first.
        const int topPoint = c->topLineSelector->isCorrect ? 1 : -1;

        // While the pause menu is open the keys do nothing; after Resume they count.
        tapAt(GameFixture::find(c, QStringLiteral("menuButton")));
        auto *menu = c->findChild<QuickmatchMultiPauseMenu *>();
        QVERIFY(menu);
        key(game.window, Qt::Key_O);
        QCOMPARE(purple(c), 0);
        tapAt(GameFixture::find(menu, QStringLiteral("resumeIcon")));
        key(game.window, Qt::Key_O);
        QCOMPARE(purple(c), topPoint);

        // Main Menu covers the screen with a new home: no key reaches it,
        // even once its menu is gone.
        tapAt(GameFixture::find(c, QStringLiteral("menuButton")));
        menu = nullptr;
        for (auto *m : c->findChildren<QuickmatchMultiPauseMenu *>())
            menu = m->parentItem() ? m : menu;
        QVERIFY(menu);
        tapAt(GameFixture::find(menu, QStringLiteral("mainMenuIcon")));
        game.settle();
        QCOMPARE(game.screens().size(), 4);
        c->unpause();
        for (int k : {Qt::Key_A, Qt::Key_L, Qt::Key_Q})
            key(game.window, k);
        QCOMPARE(teal(c), 0);
        QCOMPARE(purple(c), topPoint);
    }
    {
        // Left with Back, the screen is gone and so are its keys and timers.
        GameFixture game;
        auto *c = open<QuickmatchMultiplayerComponent>(game, "twoPlayers");
        QVERIFY(c);
        game.platform.clock.advance(4000);
        QPointer<QuickmatchMultiplayerComponent> watch(c);
        key(game.window, Qt::Key_Escape);
        game.settle();
        QTRY_VERIFY(watch.isNull());
        QCOMPARE(game.platform.clock.pendingCount(), 0);
        for (int k : {Qt::Key_A, Qt::Key_L, Qt::Key_Q, Qt::Key_O})
            key(game.window, k);
        QVERIFY(game.platform.audio.effectPlays.isEmpty());
        QVERIFY(game.platform.audio.createdSounds.isEmpty());
    }
}

void QuickmatchScreenTest::controlsAreScaledToTheScreen()
{
    GameFixture game;
    game.platform.screen.value = QSize(1280, 800);
    game.window->resize(1280, 800);
    auto *c = open<QuickmatchMultiplayerComponent>(game, "twoPlayers");
    QVERIFY(c);
    QCOMPARE(c->nextLineButton->x(), 437.0 * 1280 / 960);
    QCOMPARE(c->nextLineButton->y(), 539.0 * 800 / 640);
    QCOMPARE(c->p1Selector0->width(), 90.0 * 1280 / 960);
    QCOMPARE(c->p1Selector0->height(), 90.0 * 800 / 640);
    QCOMPARE(c->topLineSelector->width(), 708.0 * 1280 / 960);
    // The answer field's text box follows its field.
    QCOMPARE(c->topLineSelector->textArea->width(), c->topLineSelector->width() * 0.93);
    // Every control stays on the screen.
    for (QQuickItem *item : {static_cast<QQuickItem *>(c->lineDisplayText), static_cast<QQuickItem *>(c->bottomLineSelector),
                             c->menuButton, c->nextLineButton, c->p1Selector1, c->p2Selector1,
                             static_cast<QQuickItem *>(c->scoreDisplayPurple), static_cast<QQuickItem *>(c->scoreDisplayTeal)}) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(QRectF(0, 0, 1280, 800).contains(r), qPrintable(item->objectName()));
    }
}

QTEST_MAIN(QuickmatchScreenTest)
#include "tst_quickmatchscreen.moc"
