#include "app/bootstrap.h"
#include "core/viewnames.h"
#include "app/parolino.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QResource>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace parolino {

namespace {
// A font stored uncompressed in the executable is read in place, without a
// copy on the heap.
int addBuiltInFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    return QFontDatabase::addApplicationFont(path);
}

// Screens come and go with pictures of megabytes each. glibc raises its
// threshold for mapping a block on its own to the largest block freed, and
// then keeps freed pictures in its heaps, one heap per thread that drew them:
// memory grew with every screen shown. A fixed threshold returns them.
void keepLargeBlocksMapped()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
} // namespace

QStringList registerFonts()
{
    static QStringList loaded;
    static bool done = false;
    if (done)
        return loaded;
    done = true;
    const char *files[] = {"LeagueSpartan-Bold.otf", "Quicksand-Bold.ttf", "ComicNeue-Bold.otf",
                           "ComicNeue-Regular.otf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                           "OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf"};
    for (const char *file : files) {
        const int id = addBuiltInFont(QStringLiteral(":/fonts/") + QLatin1String(file));
        if (id < 0)
            qWarning("font %s is not built in", file);
        else
            loaded += QFontDatabase::applicationFontFamilies(id);
    }
    loaded.removeDuplicates();
    QFont::insertSubstitution(QStringLiteral("MaiandraGD-Regular"), QStringLiteral("Quicksand"));
    QFont::insertSubstitution(QStringLiteral("Bauhaus 93"), QStringLiteral("League Spartan"));
    QFont::insertSubstitution(QStringLiteral("Blambot Pro Lite"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont body(QStringLiteral("Open Sans"));
    QGuiApplication::setFont(body);
    return loaded;
}

void registerViews()
{
    auto view = [](const QString &name, const char *file) {
        QuickScreenStack::registerView(name, QUrl(QStringLiteral("qrc:/Parolino/") + QLatin1String(file)));
    };
    view(views::home, "shell/HomeScreen.qml");
    view(views::selectPlayers, "shell/PlayerCountScreen.qml");
    view(views::selectStory, "shell/SelectStoryScreen.qml");
    view(views::reference, "reference/ReferenceScreen.qml");
    view(views::scrambleSingle, "scramble/ScrambleSingleScreen.qml");
    view(views::scrambleMulti, "scramble/ScrambleMultiScreen.qml");
    view(views::quickmatchSingle, "quickmatch/QuickmatchSingleScreen.qml");
    view(views::quickmatchMulti, "quickmatch/QuickmatchMultiScreen.qml");
    view(views::guess, "guess/GuessScreen.qml");
}

QQuickWindow *loadGame(QQmlApplicationEngine &engine, Parolino &game)
{
    keepLargeBlocksMapped();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    registerFonts();
    registerViews();
    // The module lives in the binary: never depend on a module folder beside it.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Parolino/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    game.onCreationComplete();
    return window;
}

} // namespace parolino
