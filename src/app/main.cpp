#include "app/bootstrap.h"
#include "app/parolino.h"
#include "platform/qtplatform.h"
#include "widgets/drawingcatalog.h"
#include "widgets/drawingimage.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parolino"));

    parolino::QtPlatform platform;
    parolino::Parolino game(platform.platform());
    parolino::DrawingRasterizer::instance().setDiskCacheFolder(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/drawings"));
    // The start-up picture is stretched over the whole screen: it is drawn
    // (with the game's fonts) while the QML loads, and its first user takes
    // it from there.
    parolino::registerFonts();
    const QScreen *screen = QGuiApplication::primaryScreen();
    auto splash = parolino::DrawingRasterizer::instance().request(
        parolino::DrawingCatalog::resource(QStringLiteral("img"), QStringLiteral("splash")),
        screen->size() * screen->devicePixelRatio());
    QQmlApplicationEngine engine;
    QQuickWindow *window = parolino::loadGame(engine, game);
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&splash] { splash.reset(); },
                     static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
    platform.platform().display->enterFullScreen();
    return app.exec();
}
