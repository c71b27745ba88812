/*
 * Starts the game in a window over the fake platform and gives tests ways to find, press and await
 * its items. The constructor builds the game, then the engine, and loadGame joins them; without a
 * window the later steps are skipped and window stays null. Input goes through the window at scene
 * coordinates, so it reaches whatever item lies on top at that point.
 */
#include "support/gamefixture.h"
#include "app/bootstrap.h"

#include <QElapsedTimer>
#include <QTest>

namespace parolino::test {

GameFixture::GameFixture(QSize screen)
{
    platform.screen.value = screen;
    game = std::make_unique<Parolino>(platform.platform());
    engine = std::make_unique<QQmlApplicationEngine>();
    window = loadGame(*engine, *game);
    if (window) {
        window->resize(platform.screen.value);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("game window was never exposed");
    }
}

GameFixture::~GameFixture()
{
    // The engine goes first, so the QML objects are gone before the game they were loaded with.
    engine.reset();
    game.reset();
}

QList<QQuickItem *> GameFixture::screens() const
{
    return game->screenStack() ? game->screenStack()->screens() : QList<QQuickItem *>();
}

QQuickItem *GameFixture::top() const
{
    const auto list = screens();
    return list.isEmpty() ? nullptr : list.last();
}

bool GameFixture::settle(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    // Waiting in short slices keeps the event loop running, which transitions need in order to
    // finish. Without a stack there is nothing to wait for and the result is true.
    while (game->screenStack() && game->screenStack()->busy()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

namespace {
QPoint centreOf(QQuickItem *item)
{
    // Mapping to the scene takes in the position and scale of the parents: a 100 by 40 item is hit
    // at its own (50, 20), wherever that lies in the window.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

void GameFixture::press(QQuickItem *item)
{
    QTest::mousePress(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void GameFixture::release(QQuickItem *item)
{
    QTest::mouseRelease(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void GameFixture::tap(QQuickItem *item)
{
    press(item);
    release(item);
}

QQuickItem *GameFixture::find(QQuickItem *root, const QString &objectName)
{
    // Accepting null lets a caller pass top() straight in, even when there is no screen.
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // Searches depth first, so with duplicate names the first match in child order wins.
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = find(child, objectName))
            return found;
    return nullptr;
}

} // namespace parolino::test
