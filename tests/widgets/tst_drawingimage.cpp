/*
 * Shows DrawingImage items in real Qt Quick windows and checks which pixels they ask for and which
 * they hold. An item has a wanted size, which follows its size on screen, and a shown size, which
 * catches up once the drawing is rasterized; most checks therefore poll with QTRY_COMPARE. The
 * count of pending drawings and the rasterizer's count of jobs are shared by the whole process.
 * The last test builds the full game and compares that job count with the distinct drawings on
 * screen.
 */
#include "widgets/drawingcatalog.h"
#include "widgets/drawingimage.h"
#include "support/gamefixture.h"

#include <QQuickWindow>
#include <QSet>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

// Collects in paint-tree order, parents before children. isVisible() is also false below a hidden
// parent, so whole hidden branches drop out without a check of their own.
QList<DrawingImage *> shownDrawings(QQuickItem *root)
{
    QList<DrawingImage *> found;
    // A std::function rather than `auto`, since the lambda has to call itself by name.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (auto *d = qobject_cast<DrawingImage *>(item); d && d->isVisible() && !d->size().isEmpty())
            found.append(d);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

// For example img/reference_icon@111x97. Two items showing one drawing at one size get the same
// key, as they should share one rasterizing job.
QString keyOf(const DrawingImage *d)
{
    return d->folder() + QLatin1Char('/') + d->name() + QLatin1Char('@') + QString::number(d->wantedPixels().width())
           + QLatin1Char('x') + QString::number(d->wantedPixels().height());
}

// A window with a full-window backdrop and two smaller drawings.
struct Scene {
    Scene()
    {
        window.resize(640, 400);
        // Added first, so it is painted beneath the other two.
        backdrop = add(QStringLiteral("img/scrambled"), QStringLiteral("background_full"), QRectF(0, 0, 640, 400));
        // The fractional sizes are deliberate test input: 182.7 is wanted as 183 pixels, and 110.3
        // x 96.3 as 111 x 97, so sizes round up and not to the nearest.
        button = add(QStringLiteral("img/scrambled"), QStringLiteral("next_line"), QRectF(20, 20, 182.7, 58));
        icon = add(QStringLiteral("img"), QStringLiteral("reference_icon"), QRectF(300, 150, 110.3, 96.3));
    }
    DrawingImage *add(const QString &folder, const QString &name, const QRectF &rect)
    {
        // The content item becomes both visual parent and owner, so the drawings are deleted with
        // the window.
        auto *d = new DrawingImage(window.contentItem());
        d->setFolder(folder);
        d->setName(name);
        d->setPosition(rect.topLeft());
        d->setSize(rect.size());
        return d;
    }
    QQuickWindow window;
    DrawingImage *backdrop, *button, *icon;
};

} // namespace

// Drawings on screen: whole from the first frame, at their shown size, once.
class DrawingImageTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameShowsEveryDrawingWhole();
    void drawingFollowsItsShownSize();
    void drawingInAScaledLayoutIsDrawnAtItsScreenSize();
    void hiddenDrawingGivesItsPixelsBack();
    void drawingMovedToAnotherWindowIsDrawnThere();
    void homeDrawsEachDrawingOnceAtItsFinalSize_data();
    void homeDrawsEachDrawingOnceAtItsFinalSize();
};

void DrawingImageTest::firstFrameShowsEveryDrawingWhole()
{
    Scene scene;
    int frames = 0;
    // Starts at -1 so that a handler that never ran cannot pass for "nothing pending".
    int pendingAtFirst = -1;
    QList<QSize> shownAtFirst;
    // A direct connection runs the handler at the swap itself. A queued one would run later, when
    // drawings that missed the first frame might have arrived.
    connect(&scene.window, &QQuickWindow::frameSwapped, this, [&] {
        if (frames++ == 0) {
            pendingAtFirst = DrawingImage::pending();
            for (DrawingImage *d : {scene.backdrop, scene.button, scene.icon})
                shownAtFirst.append(d->wantedPixels());
        }
    }, Qt::DirectConnection);
    scene.window.show();
    QTRY_VERIFY(frames > 0);
    QCOMPARE(pendingAtFirst, 0);
    QCOMPARE(shownAtFirst, QList<QSize>({QSize(640, 400), QSize(183, 58), QSize(111, 97)}));
    QTRY_COMPARE(scene.button->shownPixels(), QSize(183, 58));

    // The picture on screen is the drawing's own at that size.
    const QImage screen = scene.window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The same drawing rasterized straight from its resource, without any DrawingImage, serves as
    // the reference.
    QFile svg(DrawingCatalog::resource(QStringLiteral("img/scrambled"), QStringLiteral("next_line")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QImage expected = rasterizeSvg(svg.readAll(), QSize(183, 58));
    // Close to the middle of the 183 x 58 button. With the button at (20, 20) this is (110, 49) in
    // the grabbed window.
    const QPoint inside(90, 29);
    const QColor seen = screen.pixelColor(QPoint(20, 20) + inside), drawn = expected.pixelColor(inside);
    // Stretched by a fraction of a pixel into its box.
    QVERIFY2(std::abs(seen.red() - drawn.red()) <= 3 && std::abs(seen.green() - drawn.green()) <= 3
                 && std::abs(seen.blue() - drawn.blue()) <= 3,
             qPrintable(seen.name() + QLatin1String(" vs ") + drawn.name()));
}

void DrawingImageTest::drawingFollowsItsShownSize()
{
    Scene scene;
    scene.window.show();
    QTRY_COMPARE(scene.icon->shownPixels(), QSize(111, 97));
    // Twice the size, again with fractions: 220.6 x 192.6 becomes 221 x 193.
    scene.icon->setSize(QSizeF(220.6, 192.6));
    QTRY_COMPARE(scene.icon->shownPixels(), QSize(221, 193));
    QCOMPARE(DrawingImage::pending(), 0);
}

// A screen laid out at the design size and scaled to the window: its
// drawings are rasterized at their size on screen, again when the window's
// size changes the scale.
void DrawingImageTest::drawingInAScaledLayoutIsDrawnAtItsScreenSize()
{
    QQuickWindow window;
    window.resize(640, 400);
    auto *canvas = new QQuickItem(window.contentItem());
    canvas->setSize(QSizeF(320, 200));
    // Scaling works around the centre by default; from the top left, the 320 x 200 canvas at scale
    // 2 covers the 640 x 400 window exactly.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setScale(2);
    // Parented after construction, as QML does.
    auto *d = new DrawingImage;
    d->setParentItem(canvas);
    // setParentItem() only places the item in the scene; this makes the canvas its owner.
    d->setParent(canvas);
    d->setFolder(QStringLiteral("img"));
    d->setName(QStringLiteral("reference_icon"));
    d->setSize(QSizeF(55, 48));
    window.show();
    QTRY_COMPARE(d->shownPixels(), QSize(110, 96));
    // At a width of 960 the scale becomes 3, so 55 x 48 is wanted as 165 x 144. The drawing's own
    // size never changes, so it has to notice the scale of its parent.
    QObject::connect(&window, &QWindow::widthChanged, canvas, [&] { canvas->setScale(window.width() / 320.0); });
    window.resize(960, 600);
    QTRY_COMPARE(d->shownPixels(), QSize(165, 144));
}

void DrawingImageTest::hiddenDrawingGivesItsPixelsBack()
{
    Scene scene;
    scene.window.show();
    QTRY_COMPARE(scene.backdrop->shownPixels(), QSize(640, 400));
    scene.backdrop->setVisible(false);
    // A default QSize is invalid, which stands for holding no pixels at all.
    QTRY_COMPARE(scene.backdrop->shownPixels(), QSize());
    scene.backdrop->setVisible(true);
    QTRY_COMPARE(scene.backdrop->shownPixels(), QSize(640, 400));
}

void DrawingImageTest::drawingMovedToAnotherWindowIsDrawnThere()
{
    Scene scene;
    scene.window.show();
    QTRY_COMPARE(scene.icon->shownPixels(), QSize(111, 97));
    // Declared after the scene and so destroyed before it, which is why the icon moves back at the
    // end.
    QQuickWindow other;
    other.resize(320, 240);
    other.show();
    scene.icon->setParentItem(other.contentItem());
    scene.icon->setPosition(QPointF(0, 0));
    // Compared at once, without polling: the pixels from the first window must be gone before any
    // event is handled.
    QCOMPARE(scene.icon->shownPixels(), QSize());
    QTRY_COMPARE(scene.icon->shownPixels(), QSize(111, 97));
    const QImage seen = other.grabWindow();
    // (55, 48) is the middle of the icon, and (300, 220) lies well outside its 111 x 97 pixels.
    QVERIFY(seen.pixelColor(55, 48) != seen.pixelColor(300, 220)); // the icon, not the empty window
    scene.icon->setParentItem(scene.window.contentItem()); // deleted with its first window
}

void DrawingImageTest::homeDrawsEachDrawingOnceAtItsFinalSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("design size") << QSize(960, 640);
    QTest::newRow("1280 x 800") << QSize(1280, 800);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void DrawingImageTest::homeDrawsEachDrawingOnceAtItsFinalSize()
{
    QFETCH(QSize, screen);
    // Read before the game is made, since making it starts jobs. The rasterizer is shared between
    // rows, so only the difference counts.
    const int before = DrawingRasterizer::instance().jobsStarted();
    GameFixture f(screen);
    QVERIFY(f.window);
    QTRY_COMPARE(DrawingImage::pending(), 0);
    const QList<DrawingImage *> shown = shownDrawings(f.window->contentItem());
    // The splash, the backdrop, four icons, the title, the badge and four menu words.
    QCOMPARE(shown.size(), 12);
    QSet<QString> keys;
    for (const DrawingImage *d : shown) {
        QTRY_COMPARE(d->shownPixels(), d->wantedPixels());
        keys.insert(keyOf(d));
    }
    // A drawing rasterized first at a passing size and then at its final one would start more jobs
    // than there are keys.
    QCOMPARE(DrawingRasterizer::instance().jobsStarted() - before, keys.size());
}

QTEST_MAIN(DrawingImageTest)
#include "tst_drawingimage.moc"
