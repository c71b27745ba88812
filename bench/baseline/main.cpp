// The yardstick of the start-up benchmark: a bare Qt Quick app, a full-screen
// StackView showing seventeen texts. Logs its first frame as the game does.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcFrames, "parolino.frames")

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Baseline.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] {
        ++frames;
        qCInfo(lcFrames, "frame %d complete", frames);
    });
    return app.exec();
}
