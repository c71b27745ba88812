#include "widgets/drawingcatalog.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace parolino;

class DrawingsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDrawingIsBuiltInAtItsIntrinsicSize();
    void sharedSizes();
    void everyBuiltInPictureIsCatalogued();
    void movieLineCarriesAHiddenSample();
};

void DrawingsTest::everyDrawingIsBuiltInAtItsIntrinsicSize()
{
    for (const DrawingEntry &entry : DrawingCatalog::entries()) {
        const QString path = DrawingCatalog::resource(entry.folder, entry.name);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QXmlStreamReader xml(&file);
        while (!xml.isStartElement() && !xml.atEnd())
            xml.readNext();
        QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
        const double w = xml.attributes().value("width").toDouble();
        const double h = xml.attributes().value("height").toDouble();
        QVERIFY2(w == entry.size.width() && h == entry.size.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3, catalogue %4 x %5")
                                .arg(path).arg(w).arg(h).arg(entry.size.width()).arg(entry.size.height())));
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
    }
}

void DrawingsTest::sharedSizes()
{
    const QSizeF word = DrawingCatalog::find("img/titles", "select_story")->size;
    for (const char *name : {"instructions", "about", "exit"})
        QCOMPARE(DrawingCatalog::find("img/titles", name)->size, word);
    const QSizeF page(1143.72, 864.007);
    for (const char *name : {"select_a_story_background", "instructions_scrambled", "instructions_reference",
                             "instructions_quickmatch", "instructions_guess_the_next_line", "about_french"})
        QCOMPARE(DrawingCatalog::find("img/titles", name)->size, page);
    QCOMPARE(DrawingCatalog::find("img/scrambled", "scramble_one_paused_background")->size, page);
    // One name, two folders, two sizes.
    QCOMPARE(DrawingCatalog::find("img/guess_the_next_line", "menu_button")->size, QSizeF(280.667, 137.333));
    QCOMPARE(DrawingCatalog::find("img/picture_it", "menu_button")->size, QSizeF(270.571, 120));
    QVERIFY(!DrawingCatalog::find("img", "menu_button"));
}

void DrawingsTest::everyBuiltInPictureIsCatalogued()
{
    static const QRegularExpression svg(QStringLiteral("^:/(img(?:/.*)?)/([^/]+)\\.svg$"));
    QDirIterator it(QStringLiteral(":/img"), QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const auto m = svg.match(path);
        if (!m.hasMatch())
            continue;
        ++seen;
        QVERIFY2(DrawingCatalog::find(m.captured(1), m.captured(2)), qPrintable(path));
    }
    QCOMPARE(seen, int(DrawingCatalog::entries().size()));
}

void DrawingsTest::movieLineCarriesAHiddenSample()
{
    const DrawingEntry *line = DrawingCatalog::find("img/scrambled", "movie_line");
    QCOMPARE(line->texts.size(), 1);
    QVERIFY(!line->texts.first().visible);
    QCOMPARE(line->texts.first().text, QStringLiteral("movie text line 1 \nmovie text line 2"));
    const DrawingEntry *icon = DrawingCatalog::find("img", "guess_the_next_line_icon");
    QCOMPARE(icon->texts.size(), 2);
    QCOMPARE(icon->texts[0].text, QStringLiteral("salut"));
    QCOMPARE(icon->texts[1].text, QStringLiteral("oui"));
}

QTEST_GUILESS_MAIN(DrawingsTest)
#include "tst_drawings.moc"
