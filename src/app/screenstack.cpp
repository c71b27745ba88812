#include "app/screenstack.h"

#include <QHash>
#include <QVariant>

namespace parolino {

namespace {
struct ViewEntry {
    QUrl url;
    QVariantMap properties;
};
QHash<QString, ViewEntry> &views()
{
    static QHash<QString, ViewEntry> map;
    return map;
}
} // namespace

QuickScreenStack::QuickScreenStack(QObject *window) : m_window(window) {}

void QuickScreenStack::registerView(const QString &viewName, const QUrl &qml, const QVariantMap &properties)
{
    views().insert(viewName, {qml, properties});
}

QUrl QuickScreenStack::viewUrl(const QString &viewName)
{
    return views().value(viewName).url;
}

QQuickItem *QuickScreenStack::call(const char *function, const QString &viewName)
{
    const QUrl url = viewUrl(viewName);
    if (!m_window || url.isEmpty()) {
        qWarning("no screen registered for %s", qPrintable(viewName));
        return nullptr;
    }
    QVariant result;
    QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, url),
                              Q_ARG(QVariant, views().value(viewName).properties));
    return qobject_cast<QQuickItem *>(result.value<QObject *>());
}

QQuickItem *QuickScreenStack::push(const QString &viewName)
{
    return call("pushScreen", viewName);
}

QQuickItem *QuickScreenStack::replaceTop(const QString &viewName)
{
    return call("replaceScreen", viewName);
}

bool QuickScreenStack::pop()
{
    if (!m_window)
        return false;
    QVariant result;
    QMetaObject::invokeMethod(m_window, "popScreen", Q_RETURN_ARG(QVariant, result));
    return result.toBool();
}

QQuickItem *QuickScreenStack::stackView() const
{
    return m_window ? m_window->property("stack").value<QQuickItem *>() : nullptr;
}

QList<QQuickItem *> QuickScreenStack::screens() const
{
    QList<QQuickItem *> items;
    QQuickItem *stack = stackView();
    if (!stack)
        return items;
    const int depth = stack->property("depth").toInt();
    for (int i = 0; i < depth; ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        items.append(item);
    }
    return items;
}

bool QuickScreenStack::busy() const
{
    QQuickItem *stack = stackView();
    return stack && stack->property("busy").toBool();
}

} // namespace parolino
