/*
 * Checks how SVG drawings become images and how those images are kept on disk. Small generated
 * drawings go through rasterizeSvg() into a DrawingDiskCache in a temporary folder, or through a
 * DrawingRasterizer that uses such a cache itself. A stored image is asked for by resource name,
 * digest of the SVG and pixel size, and the tests change one of these, or the file, to see a miss.
 * Rasterizer tests wait for its jobs to finish before they look at the folder.
 */
#include "widgets/drawingraster.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace parolino;

namespace {

// The rectangle fills the picture and the circle sits in its middle, with half the height as
// radius. At the default 40 x 30 the circle has centre (20, 15) and radius 15, so pixel (1, 1)
// shows the plain `colour`; the rasterizer tests read that pixel.
QByteArray svgOf(const char *colour, int w = 40, int h = 30)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/>"
                          "<circle cx=\"%4\" cy=\"%5\" r=\"%5\" fill=\"#2A9D8F\"/></svg>")
        .arg(w)
        .arg(h)
        .arg(QLatin1String(colour))
        .arg(w / 2)
        .arg(h / 2)
        .toUtf8();
}

// Replaces what the file held. Empty data counts as success too, which the "empty" row relies on.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Largest difference of one channel between two images of one size.
int maxDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reads four bytes a pixel, so both images need a 32-bit format. The loops follow the size
        // of `a`, so callers compare the sizes first.
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            worst = std::max({worst, std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                              std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
    }
    return worst;
}

using Spoil = std::function<void(const QString &file, QSize &pixels, QByteArray &digest)>;

} // namespace
// Lets a test column hold a Spoil. It stands outside the unnamed namespace because the macro
// specializes a Qt template at global scope.
Q_DECLARE_METATYPE(Spoil)

// Rasterizing drawings and keeping them on disk.
class DrawingCacheTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data first, to make the rows for the slot of the same name.
    void bandsDrawTheWholePicture_data();
    void bandsDrawTheWholePicture();
    void storedDrawingIsReadBack();
    void staleOrDamagedFileIsAMiss_data();
    void staleOrDamagedFileIsAMiss();
    void filesUsedLongestAgoGoBeyondTheLimit();
    void rasterizerRedrawsAChangedDrawing();
    void rasterizerReplacesADamagedFile();
    void unreadableDrawingGivesANullImage();
};

void DrawingCacheTest::bandsDrawTheWholePicture_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QSize>("pixels");
    QFile splash(QStringLiteral(":/img/splash.svg"));
    QVERIFY(splash.open(QIODevice::ReadOnly));
    const QByteArray picture = splash.readAll();
    QTest::newRow("small: one band") << picture << QSize(96, 64);
    QTest::newRow("full screen: bands") << picture << QSize(1280, 800);
    // 777 is odd, so bands of an even height, or an even number of equal bands, cannot fill it
    // exactly.
    QTest::newRow("height not a multiple of the bands") << picture << QSize(1001, 777);
}

void DrawingCacheTest::bandsDrawTheWholePicture()
{
    QFETCH(QByteArray, svg);
    QFETCH(QSize, pixels);
    QThreadPool pool;
    // Without a pool the picture is drawn in one go, which makes it the reference for the banded
    // one.
    const QImage whole = rasterizeSvg(svg, pixels);
    const QImage banded = rasterizeSvg(svg, pixels, &pool);
    QCOMPARE(banded.size(), pixels);
    QCOMPARE(whole.size(), pixels);
    // Bands may round an edge pixel differently, never more.
    QVERIFY2(maxDifference(whole, banded) <= 2, qPrintable(QString::number(maxDifference(whole, banded))));
}

void DrawingCacheTest::storedDrawingIsReadBack()
{
    QTemporaryDir dir;
    // The subfolder does not exist yet, so storing succeeds only if the cache creates it.
    const DrawingDiskCache cache(dir.path() + QStringLiteral("/drawings"));
    const QByteArray svg = svgOf("#FFB873");
    const QByteArray digest = DrawingDiskCache::digest(svg);
    const QImage image = rasterizeSvg(svg, QSize(80, 60));
    // A miss before storing shows that the later hit comes from store().
    QVERIFY(cache.load(QStringLiteral(":/img/x.svg"), digest, QSize(80, 60)).isNull());
    QVERIFY(cache.store(QStringLiteral(":/img/x.svg"), digest, image));
    QCOMPARE(cache.load(QStringLiteral(":/img/x.svg"), digest, QSize(80, 60)), image);
    // Drawings of one name in two folders keep apart.
    QVERIFY(cache.fileFor(QStringLiteral(":/img/a/menu.svg"), QSize(8, 8))
            != cache.fileFor(QStringLiteral(":/img/b/menu.svg"), QSize(8, 8)));
}

void DrawingCacheTest::staleOrDamagedFileIsAMiss_data()
{
    QTest::addColumn<Spoil>("spoil");
    // The digest is changed through its reference and the file stays as it was: load() must notice
    // that the drawing behind the name is a different one.
    QTest::newRow("drawing changed") << Spoil([](const QString &, QSize &, QByteArray &digest) {
        digest = DrawingDiskCache::digest(svgOf("#000000"));
    });
    QTest::newRow("size changed") << Spoil([](const QString &, QSize &pixels, QByteArray &) { pixels = QSize(81, 60); });
    QTest::newRow("truncated") << Spoil([](const QString &file, QSize &, QByteArray &) {
        QFile f(file);
        // A QVERIFY that fails in here leaves only the lambda; the test goes on but is marked as
        // failed.
        QVERIFY(f.resize(f.size() - 7));
    });
    QTest::newRow("longer") << Spoil([](const QString &file, QSize &, QByteArray &) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write("xx");
    });
    QTest::newRow("empty") << Spoil([](const QString &file, QSize &, QByteArray &) { QVERIFY(writeFile(file, {})); });
    QTest::newRow("garbage") << Spoil([](const QString &file, QSize &, QByteArray &) {
        // 19264 bytes, the same sum of pixel bytes plus 64 that the limit test below reckons for a
        // file.
        QVERIFY(writeFile(file, QByteArray(80 * 60 * 4 + 64, 'z')));
    });
    QTest::newRow("pixels altered") << Spoil([](const QString &file, QSize &, QByteArray &) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 100);
        // peek() does not move the position, so the write lands on the byte just read. Inverting
        // all its bits makes sure it differs, while the file keeps its length.
        const char flipped = char(~f.peek(1).at(0));
        f.write(&flipped, 1);
    });
}

void DrawingCacheTest::staleOrDamagedFileIsAMiss()
{
    QFETCH(Spoil, spoil);
    QTemporaryDir dir;
    const DrawingDiskCache cache(dir.path());
    const QString resource = QStringLiteral(":/img/titles/x.svg");
    const QByteArray svg = svgOf("#FFB873");
    QByteArray digest = DrawingDiskCache::digest(svg);
    QSize pixels(80, 60);
    QVERIFY(cache.store(resource, digest, rasterizeSvg(svg, pixels)));
    // The path is worked out before the call, so it names the file stored for 80 x 60 even in the
    // row that changes `pixels`.
    spoil(cache.fileFor(resource, pixels), pixels, digest);
    QVERIFY(cache.load(resource, digest, pixels).isNull());
}

void DrawingCacheTest::filesUsedLongestAgoGoBeyondTheLimit()
{
    QTemporaryDir dir;
    const QSize pixels(40, 30);
    const QByteArray svg = svgOf("#FFB873");
    const QByteArray digest = DrawingDiskCache::digest(svg);
    const QImage image = rasterizeSvg(svg, pixels);
    // At four bytes a pixel, 4800 + 64 = 4864, which makes the limit below 14592: room for three
    // files but not for a fourth.
    const qint64 fileBytes = image.sizeInBytes() + 64;
    const DrawingDiskCache cache(dir.path(), 3 * fileBytes);
    auto resource = [](char c) { return QStringLiteral(":/img/%1.svg").arg(QLatin1Char(c)); };
    // a, b and c written in that order, a minute apart.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-600);
    // The times are set by hand because files written in quick succession could get equal ones.
    // They lie ten, nine and eight minutes back, so whatever is used from now on is newer than all
    // three.
    int minute = 0;
    for (char c : {'a', 'b', 'c'}) {
        QVERIFY(cache.store(resource(c), digest, image));
        QFile file(cache.fileFor(resource(c), pixels));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(start.addSecs(60 * minute++), QFileDevice::FileModificationTime));
    }
    // Reading a makes it the one used last; d then pushes b, the oldest, out.
    QVERIFY(!cache.load(resource('a'), digest, pixels).isNull());
    // By now the order from oldest is b, c, a, so only b has to go.
    QVERIFY(cache.store(resource('d'), digest, image));
    for (char c : {'a', 'c', 'd'})
        QVERIFY2(QFile::exists(cache.fileFor(resource(c), pixels)), QByteArray(1, c).constData());
    QVERIFY(!QFile::exists(cache.fileFor(resource('b'), pixels)));
}

void DrawingCacheTest::rasterizerRedrawsAChangedDrawing()
{
    QTemporaryDir dir;
    const QString svgFile = dir.filePath(QStringLiteral("plate.svg"));
    const QSize pixels(40, 30);
    DrawingRasterizer rasterizer;
    rasterizer.setDiskCacheFolder(dir.filePath(QStringLiteral("cache")));

    QVERIFY(writeFile(svgFile, svgOf("#FF0000")));
    QCOMPARE(rasterizer.request(svgFile, pixels)->wait().pixelColor(1, 1), QColor(Qt::red));
    // wait() hands over the image; waitForDone() makes sure the jobs are through before the folder
    // is checked.
    rasterizer.waitForDone();
    QVERIFY(QFile::exists(DrawingDiskCache(rasterizer.diskCacheFolder()).fileFor(svgFile, pixels)));

    // Same file name, new picture: the stored red one must not come back.
    QVERIFY(writeFile(svgFile, svgOf("#0000FF")));
    // The path depends on name and size, not on the content, so the red image sits exactly where
    // the blue one is looked for. Only the digest tells them apart.
    QCOMPARE(rasterizer.request(svgFile, pixels)->wait().pixelColor(1, 1), QColor(Qt::blue));
    rasterizer.waitForDone();
    // Loading with the digest of the blue drawing proves that the stored file was replaced too. A
    // miss would give a null image, whose pixel colour is invalid and not blue.
    const QByteArray blue = DrawingDiskCache::digest(svgOf("#0000FF"));
    QCOMPARE(DrawingDiskCache(rasterizer.diskCacheFolder()).load(svgFile, blue, pixels).pixelColor(1, 1),
             QColor(Qt::blue));
}

void DrawingCacheTest::rasterizerReplacesADamagedFile()
{
    QTemporaryDir dir;
    const QString svgFile = dir.filePath(QStringLiteral("plate.svg"));
    const QSize pixels(40, 30);
    QVERIFY(writeFile(svgFile, svgOf("#00FF00")));
    DrawingRasterizer rasterizer;
    rasterizer.setDiskCacheFolder(dir.filePath(QStringLiteral("cache")));
    const DrawingDiskCache cache(rasterizer.diskCacheFolder());
    // QFile does not create missing folders, so the folder must be there before the bad file is
    // planted.
    QVERIFY(QDir().mkpath(cache.folder()));
    QVERIFY(writeFile(cache.fileFor(svgFile, pixels), "not a drawing"));

    QCOMPARE(rasterizer.request(svgFile, pixels)->wait().pixelColor(1, 1), QColor(Qt::green));
    rasterizer.waitForDone();
    // A hit here means that the planted file was overwritten, not just passed over.
    QCOMPARE(cache.load(svgFile, DrawingDiskCache::digest(svgOf("#00FF00")), pixels).pixelColor(1, 1),
             QColor(Qt::green));
}

void DrawingCacheTest::unreadableDrawingGivesANullImage()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.svg"));
    QVERIFY(writeFile(broken, "<svg"));
    DrawingRasterizer rasterizer;
    rasterizer.setDiskCacheFolder(dir.filePath(QStringLiteral("cache")));
    // One file that does not parse and one that does not exist: both requests must still finish,
    // with a null image.
    QVERIFY(rasterizer.request(broken, QSize(10, 10))->wait().isNull());
    QVERIFY(rasterizer.request(dir.filePath(QStringLiteral("missing.svg")), QSize(10, 10))->wait().isNull());
    rasterizer.waitForDone();
    // Failures must leave no file behind that a later request could find.
    QVERIFY(QDir(rasterizer.diskCacheFolder()).isEmpty());
}

// The .moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(DrawingCacheTest)
#include "tst_drawingcache.moc"
