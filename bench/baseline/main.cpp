// The yardstick of the start-up benchmark: a bare Qt Quick app, a full-screen
// StackView showing seventeen texts. Every frame it shows is complete; the
// benchmark reads the render loop's own log of its first.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Baseline.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
