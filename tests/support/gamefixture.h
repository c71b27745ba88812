#pragma once

#include "support/fakes.h"
#include "app/parolino.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

namespace parolino::test {

// The real game window over a platform of fakes.
class GameFixture
{
public:
    // The screen the platform reports, and the window's size.
    explicit GameFixture(QSize screen = QSize(960, 640));
    ~GameFixture();

    TestPlatform platform;
    std::unique_ptr<Parolino> game;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    // Screens on the stack, bottom first.
    QList<QQuickItem *> screens() const;
    QQuickItem *top() const;
    // Waits until no screen transition runs.
    bool settle(int timeoutMs = 3000) const;

    // Presses and releases at an item's centre, through the window.
    static void tap(QQuickItem *item);
    static void press(QQuickItem *item);
    static void release(QQuickItem *item);

    // Finds a descendant by objectName, walking visual children too.
    static QQuickItem *find(QQuickItem *root, const QString &objectName);
};

} // namespace parolino::test
