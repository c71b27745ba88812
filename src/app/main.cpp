#include "app/bootstrap.h"
#include "app/parolino.h"
#include "platform/qtplatform.h"
#include "widgets/drawingimage.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parolino"));

    parolino::QtPlatform platform;
    parolino::Parolino game(platform.platform());
    parolino::DrawingRasterizer::instance().setDiskCacheFolder(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/drawings"));
    QQmlApplicationEngine engine;
    QQuickWindow *window = parolino::loadGame(engine, game);
    if (!window)
        return 1;
    platform.platform().display->enterFullScreen();
    return app.exec();
}
