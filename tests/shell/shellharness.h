#pragma once

#include "widgets/abstractpausemenu.h"
#include "support/gamefixture.h"
#include "shell/parolinohomecomponent.h"
#include "shell/parolinohomeview.h"
#include "app/screenstack.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace parolino::test {

// The game's QML module is found through the build's module folder, whose
// qmldir points at the built-in resources; the engine is made before a
// fixture could add an import path of its own.
struct ModuleImportPath {
    ModuleImportPath() { qputenv("QML_IMPORT_PATH", QByteArrayLiteral(PAROLINO_QML_DIR)); }
};

// The game window over fakes, with helpers to reach the shell's screens.
class ShellFixture : private ModuleImportPath, public GameFixture
{
public:
    ShellFixture()
    {
        settle();
    }

    ParolinoHomeView *homeView() const { return qobject_cast<ParolinoHomeView *>(top()); }
    ParolinoHomeComponent *home() const { return homeOf(top()); }

    static ParolinoHomeComponent *homeOf(QQuickItem *screen)
    {
        return screen ? screen->findChild<ParolinoHomeComponent *>() : nullptr;
    }

    // A control of the top screen, by objectName.
    QQuickItem *control(const QString &name) const { return find(top(), name); }

    // The overlay of that type open over the home content, or null.
    template <typename Menu>
    Menu *overlay() const
    {
        ParolinoHomeComponent *content = home();
        if (!content)
            return nullptr;
        for (QQuickItem *child : content->childItems())
            if (auto *menu = qobject_cast<Menu *>(child))
                return menu;
        return nullptr;
    }

    // Presses a window point, as a finger would, and lifts it again.
    void tapAt(QPoint point) const
    {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    }

    // The screens' titles, bottom first.
    QStringList titles() const
    {
        QStringList list;
        for (QQuickItem *screen : screens())
            list.append(screen ? screen->property("title").toString() : QStringLiteral("<none>"));
        return list;
    }

    // Screen names: "home" for a home screen, otherwise the view's name where
    // it carries one, else its title.
    static QString nameOf(QQuickItem *screen)
    {
        if (!screen)
            return QStringLiteral("<none>");
        if (qobject_cast<ParolinoHomeView *>(screen))
            return QStringLiteral("home");
        const QVariant viewName = screen->property("viewName");
        if (viewName.isValid() && !viewName.toString().isEmpty())
            return viewName.toString();
        return screen->property("title").toString();
    }
    QStringList names() const
    {
        QStringList list;
        for (QQuickItem *screen : screens())
            list.append(nameOf(screen));
        return list;
    }

    // Waits for the screen transition and a few frames.
    void idle() const
    {
        settle();
        QTest::qWait(30);
    }
};

// Whether an item is shown on its screen, also while the screen stack hides
// the whole screen beneath a newer one.
inline bool shownOnScreen(QQuickItem *item)
{
    QQuickItem *screen = item;
    while (screen && screen->parentItem() && !screen->property("title").isValid())
        screen = screen->parentItem();
    if (!screen || screen->isVisible())
        return item->isVisible();
    screen->setVisible(true);
    const bool shown = item->isVisible();
    screen->setVisible(false);
    return shown;
}

// The French story titles that are visible, by field name.
inline QStringList visibleTitles(const ParolinoHomeComponent *home)
{
    QStringList list;
    const std::pair<const char *, QQuickItem *> titles[] = {
        {"dqText", home->dqText},         {"snipeText", home->snipeText},   {"normanText", home->normanText},
        {"atSeaText", home->atSeaText},   {"minuteText", home->minuteText}, {"rashamonText", home->rashamonText},
        {"walterSchnaffsText", home->walterSchnaffsText}};
    for (const auto &[name, item] : titles)
        if (item && shownOnScreen(item))
            list.append(QLatin1String(name));
    return list;
}

} // namespace parolino::test
