/*
 * Checks that ScaleTextArea picks the largest font size at which its text still fits its box,
 * measured on a copy of the document and confirmed on grabbed pixels. The first render is the
 * turning point: it fixes the box and composes and centres text set earlier, while text set later
 * is composed at once and not centred. The order of setText() and render() therefore decides what
 * a test covers, and several tests repeat a step on both sides of that render. Colours, nested
 * change notices and malformed markup are covered too.
 */
#include "widgets/scaletextarea.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <memory>

using namespace parolino;

namespace {

const QString kLongLine = QStringLiteral("et il devait se contenter de tirer des pigeons depuis une fenêtre de son château");

// A white window to place fitted text areas in.
class Scene
{
public:
    Scene()
    {
        // ink() takes any pixel that is not white as drawn, so the background has to be pure
        // white.
        window.setColor(Qt::white);
        window.resize(800, 400);
        window.show();
    }

    // The size is set before any render, because the first render fixes the box that later texts
    // are fitted into.
    ScaleTextArea *area(const QRectF &box)
    {
        auto *a = new ScaleTextArea(window.contentItem());
        a->setPosition(box.topLeft());
        a->setSize(box.size());
        return a;
    }
    // Renders one frame (the first render of new areas included).
    QImage render() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    QQuickWindow window;
};

// Bounding box of every pixel that is not white within `within`.
QRect ink(const QImage &image, const QRect &within)
{
    // Starts as a null rectangle, which a union ignores, so the result is empty when nothing is
    // drawn. Clipping to the image keeps pixel() in range, and an area wholly outside it gives no
    // loop steps.
    QRect found;
    const QRect r = within.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                found |= QRect(x, y, 1, 1);
    return found;
}

// Counts exact matches only, so the blended pixels at the edges of letters are left out. The top
// byte of the pixel is masked off, which means `colour` must come without alpha: 0x333399 matches
// a pixel stored as 0xFF333399.
int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return n;
}

// Whether a copy of the area's flow fits its box at `size`.
bool fitsAt(const ScaleTextArea &area, double size)
{
    // Measures on a clone, since changing sizes in the area's own flow would be an edit of that
    // flow and could set off a refit.
    std::unique_ptr<QTextDocument> copy(area.textFlow()->clone());
    // A QTextDocument has a margin by default, which would take room from the box.
    copy->setDocumentMargin(0);
    QTextCursor all(copy.get());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(size);
    // Merging overrides the size of every fragment and leaves other properties, such as colour and
    // weight, as they were.
    all.mergeCharFormat(format);
    copy->setTextWidth(area.compositionSize().width());
    // The height shows whether the wrapped lines fit. The ideal width catches a single word wider
    // than the box, which wrapping cannot break and the height would not reveal. The 0.01 absorbs
    // rounding in the layout.
    return copy->size().height() <= area.compositionSize().height() + 0.01
           && copy->idealWidth() <= area.compositionSize().width() + 0.01;
}

Qt::Alignment alignment(const ScaleTextArea &area)
{
    // The mask drops the vertical flags, so the result can be compared with a plain horizontal
    // value such as Qt::AlignHCenter.
    return area.textFlow()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

// Fails the test on any font-size warning from Qt.
QtMessageHandler previousHandler = nullptr;
// Shared by the whole run, because a Qt message handler is a plain function and cannot carry
// state. A test that counts warnings has to clear the list first.
QStringList fontWarnings;
void recordFontWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QFont::set")) || message.contains(QLatin1String("size <=")))
        fontWarnings.append(message);
    // Every message is passed on, recorded or not, so the handler installed earlier still sees the
    // complete output.
    previousHandler(type, context, message);
}

} // namespace

class ScaleTextAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsItsBox_data();
    void fitsItsBox();
    void textsBeforeTheFirstRender();
    void textAfterTheFirstRender();
    void resizeAfterTheFirstRenderKeepsTheBox();
    void emptyText();
    void editingTheFlowRefits();
    void readsBackPlainText_data();
    void readsBackPlainText();
    void colourSpanKeepsItsColour_data();
    void colourSpanKeepsItsColour();
    void colourRules();
    void nestedSetFromAListener();
    void badInputNeverBreaks_data();
    void badInputNeverBreaks();
};

void ScaleTextAreaTest::initTestCase()
{
    // Installed before the first test function. The returned handler has to be kept, since
    // recordFontWarnings() forwards to it.
    previousHandler = qInstallMessageHandler(recordFontWarnings);
}

void ScaleTextAreaTest::fitsItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    // Marks the row whose short text must end up at more than three times the size it had after
    // import.
    QTest::addColumn<bool>("grows");

    QTest::newRow("long French line") << kLongLine << QSizeF(300, 40) << false;
    QTest::newRow("long line, two rows") << kLongLine << QSizeF(360, 90) << false;
    QTest::newRow("one word grows") << QStringLiteral("Bonjour") << QSizeF(500, 120) << true;
    QTest::newRow("one long word") << QStringLiteral("anticonstitutionnellement") << QSizeF(120, 60) << false;
}

void ScaleTextAreaTest::fitsItsBox()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(bool, grows);

    Scene scene;
    const QRectF place(QPointF(60, 50), box);
    ScaleTextArea *area = scene.area(place);
    area->setText(text);
    // Read before the render, so this is still the size from the import and not a fitted one.
    const double imported = area->fontSize();
    const QImage image = scene.render();
    QVERIFY(area->rendered());
    QCOMPARE(area->compositionSize(), box);

    const double size = area->fontSize();
    QVERIFY2(fitsAt(*area, size), qPrintable(QString::number(size)));
    // Together with the line above, this pins the size to the maximum with a tolerance of 0.31
    // points: a result of 20 must fit at 20 and no longer at 20.31. Fitting alone would also pass
    // for text that is far too small.
    QVERIFY2(!fitsAt(*area, size + 0.31), qPrintable(QString::number(size)));
    if (grows)
        QVERIFY(size > 3 * imported);

    // Drawn, and nothing outside the box.
    const QRect inside = place.toAlignedRect();
    QVERIFY(!ink(image, inside).isEmpty());
    // Any pixel drawn beyond the box would enlarge the bounding rectangle of the whole image and
    // make the two differ.
    QCOMPARE(ink(image, image.rect()), ink(image, inside));
}

void ScaleTextAreaTest::textsBeforeTheFirstRender()
{
    Scene scene;
    const QRectF place(100, 100, 400, 80);
    ScaleTextArea *area = scene.area(place);
    QSignalSpy notices(area, &ScaleTextArea::textChanged);
    // A QPointer turns null when its document is deleted, so the replaced flows can be checked
    // later without touching freed memory.
    QList<QPointer<QTextDocument>> flows;
    for (const QString &text : {QStringLiteral("premier"), QStringLiteral("deuxième"), QStringLiteral("Oui")}) {
        area->setText(text);
        flows.append(area->textFlow());
    }
    // Each set is announced at once and reads back, but nothing is composed yet.
    QCOMPARE(notices.size(), 3);
    QCOMPARE(area->text(), QStringLiteral("Oui"));
    QVERIFY(!area->rendered());
    QVERIFY(!area->surface());
    // Centring comes with the first render, so it must not show yet.
    QVERIFY(alignment(*area) != Qt::AlignHCenter);

    const QImage image = scene.render();
    QVERIFY(area->rendered());
    QCOMPARE(area->textFlow(), flows.last().data());
    // Documents released with deleteLater() go only when this event is delivered. Sending it here
    // keeps the next check from depending on an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!flows[0] && !flows[1]);
    // Composing the text during the render must not announce it a second time.
    QCOMPARE(notices.size(), 3);

    // The last text, fitted and centred.
    QCOMPARE(alignment(*area), Qt::AlignHCenter);
    QVERIFY(fitsAt(*area, area->fontSize()) && !fitsAt(*area, area->fontSize() + 0.31));
    const QRect drawn = ink(image, place.toAlignedRect());
    QVERIFY(!drawn.isEmpty());
    // The box runs from x 100 to 500, so its centre is 300. Three pixels of slack allow for the
    // uneven space fonts leave on either side of their letters.
    QVERIFY2(std::abs(drawn.center().x() - place.center().x()) <= 3, qPrintable(QString::number(drawn.center().x())));
}

void ScaleTextAreaTest::textAfterTheFirstRender()
{
    Scene scene;
    const QRectF place(100, 100, 400, 80);
    ScaleTextArea *area = scene.area(place);
    // Rendering while the area has no text fixes the box, so the setText() below is composed at
    // once.
    scene.render();
    QVERIFY(area->rendered());

    // What a listener sees: the new flow already composed into the box and fitted.
    double sizeSeen = 0;
    bool fittedWhenSeen = false;
    connect(area, &ScaleTextArea::textChanged, this, [&] {
        sizeSeen = area->fontSize();
        // The checks run inside the listener, because afterwards one could not tell whether the
        // fit was done before or after the notice.
        fittedWhenSeen = area->textFlow()->textWidth() == place.width() && fitsAt(*area, sizeSeen)
                         && !fitsAt(*area, sizeSeen + 0.31);
    });
    // A bare document's default size serves as the yardstick for how far the text has grown.
    const double imported = QTextDocument().defaultFont().pointSizeF();
    area->setText(QStringLiteral("Oui"));
    QVERIFY(fittedWhenSeen);
    QVERIFY(sizeSeen > 3 * imported);

    // Not centred: the text starts at the left edge of the box.
    QVERIFY(alignment(*area) != Qt::AlignHCenter);
    const QRect drawn = ink(scene.render(), place.toAlignedRect());
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(drawn.left() - place.left() < 10, qPrintable(QString::number(drawn.left())));
    // The box's centre is at x 300. Centred text would straddle it, while text at the left edge
    // ends before it.
    QVERIFY(drawn.right() < place.center().x());
}

void ScaleTextAreaTest::resizeAfterTheFirstRenderKeepsTheBox()
{
    Scene scene;
    const QRectF place(50, 50, 300, 60);
    ScaleTextArea *area = scene.area(place);
    area->setText(kLongLine);
    scene.render();
    const double size = area->fontSize();

    area->setSize(QSizeF(700, 300));
    const QImage image = scene.render();
    // The item is now 700 x 300, but the box, the surface and the fitted size all stay with the
    // 300 x 60 of the first render.
    QCOMPARE(area->compositionSize(), place.size());
    QCOMPARE(area->surface()->size(), place.size());
    QCOMPARE(area->fontSize(), size);
    QCOMPARE(ink(image, image.rect()), ink(image, place.toAlignedRect()));

    // A later text is still fitted into the first box.
    area->setText(QStringLiteral("Oui"));
    QVERIFY(fitsAt(*area, area->fontSize()) && !fitsAt(*area, area->fontSize() + 0.31));
    QCOMPARE(area->compositionSize(), place.size());
}

void ScaleTextAreaTest::emptyText()
{
    Scene scene;
    ScaleTextArea *area = scene.area(QRectF(10, 10, 200, 40));
    scene.render();
    area->setText(QStringLiteral("Bonjour"));
    QSignalSpy notices(area, &ScaleTextArea::textChanged);
    QTextDocument *previous = area->textFlow();
    area->setText(QString());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(area->text(), QString());
    // Clearing also puts a new document in place, so a flow pointer taken earlier must not be
    // reused after setText().
    QVERIFY(area->textFlow() && area->textFlow() != previous);
    QVERIFY(area->textFlow()->isEmpty());
    const double size = area->fontSize();
    // Without text there is nothing to pin the size to, so only its range is checked.
    QVERIFY(size >= 1 && size <= 720);
    QVERIFY(ink(scene.render(), QRect(0, 0, 400, 200)).isEmpty());
}

void ScaleTextAreaTest::editingTheFlowRefits()
{
    Scene scene;
    const QRectF place(20, 20, 400, 60);
    ScaleTextArea *area = scene.area(place);
    area->setText(QStringLiteral("Oui"));
    scene.render();
    const double alone = area->fontSize();

    // An edit on the flow ends with a refit; the refit's own size changes start none.
    QTextCursor cursor(area->textFlow());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(", dit le meunier en comptant ses sacs"));
    const double refitted = area->fontSize();
    // The text grows from 3 to 40 characters in a box 400 x 60, so the fitted size must fall to
    // less than half.
    QVERIFY2(refitted < alone / 2, qPrintable(QString::number(refitted)));
    QVERIFY(fitsAt(*area, refitted) && !fitsAt(*area, refitted + 0.31));
    const QImage image = scene.render();
    QCOMPARE(ink(image, image.rect()), ink(image, place.toAlignedRect()));
}

void ScaleTextAreaTest::readsBackPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");

    QTest::newRow("character reference") << QStringLiteral("l&#39;homme") << QStringLiteral("l'homme");
    QTest::newRow("colour span") << QStringLiteral("of <font color='#333399'>his</font> whole province.")
                                 << QStringLiteral("of his whole province.");
    QTest::newRow("named reference") << QStringLiteral("a &amp; b &lt;c&gt;") << QStringLiteral("a & b <c>");
    QTest::newRow("word joiner kept") << QStringLiteral("se_contenter_de tirer") << QStringLiteral("se_contenter_de tirer");
}

void ScaleTextAreaTest::readsBackPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    // The same before and after the first render.
    Scene scene;
    ScaleTextArea *area = scene.area(QRectF(0, 0, 300, 50));
    area->setText(html);
    QCOMPARE(area->text(), plain);
    scene.render();
    QCOMPARE(area->text(), plain);
    // The same markup is set again now that the area has rendered, so the text is also read back
    // from a flow composed at once.
    area->setText(html);
    QCOMPARE(area->text(), plain);
}

void ScaleTextAreaTest::colourSpanKeepsItsColour_data()
{
    QTest::addColumn<uint>("stored");
    QTest::newRow("no colour set") << uint(ScaleTextArea::NO_COLOR);
    QTest::newRow("red set") << 0xFF0000u;
}

void ScaleTextAreaTest::colourSpanKeepsItsColour()
{
    QFETCH(uint, stored);
    Scene scene;
    ScaleTextArea *area = scene.area(QRectF(20, 20, 300, 120));
    scene.render();
    // The stored colour must be in place before the text, because setText() applies it to the new
    // flow. The colour in the markup has to win over it.
    area->setColor(stored);
    area->setText(QStringLiteral("<font color='#333399'>mot</font>"));
    QCOMPARE(area->text(), QStringLiteral("mot"));
    const QImage image = scene.render();
    // Only the inside of a letter has the exact colour. The 120 pixel high box makes the word
    // large enough for more than 200 such pixels.
    QVERIFY2(countPixels(image, 0x333399) > 200, qPrintable(QString::number(countPixels(image, 0x333399))));
    QCOMPARE(countPixels(image, 0xFF0000), 0);
}

void ScaleTextAreaTest::colourRules()
{
    Scene scene;
    ScaleTextArea *area = scene.area(QRectF(0, 0, 300, 50));
    QCOMPARE(area->color(), uint(ScaleTextArea::NO_COLOR));

    // Set while there is no flow: only stored. The empty flow of the first render does not take it.
    area->setColor(0x123456);
    QVERIFY(!area->textFlow());
    scene.render();
    QVERIFY(area->textFlow());
    // An empty optional means the flow carries no colour of its own, although 0x123456 is stored
    // by now.
    QCOMPARE(area->flowColor(), std::nullopt);
    area->setText(QStringLiteral("bleu"));
    QCOMPARE(area->flowColor(), std::optional<QRgb>(0x123456));
    const QImage tinted = scene.render();
    QVERIFY(countPixels(tinted, 0x123456) > 20);

    // A flow set as a flow never takes the stored colour.
    auto *flow = new QTextDocument;
    flow->setPlainText(QStringLiteral("flux"));
    area->setTextFlow(flow);
    // The area uses the very document it is given and not a copy.
    QCOMPARE(area->textFlow(), flow);
    QCOMPARE(area->flowColor(), std::nullopt);
    QCOMPARE(area->text(), QStringLiteral("flux"));

    // 1 is set on the current flow as 0x000001 and then means no colour for later texts.
    area->setText(QStringLiteral("noir"));
    // The order matters: "noir" was set while 0x123456 was stored, so the current flow has a
    // colour that this call replaces with 0x000001. Only the next setText() shows that the stored
    // value now means none.
    area->setColor(ScaleTextArea::NO_COLOR);
    QCOMPARE(area->color(), uint(ScaleTextArea::NO_COLOR));
    QCOMPARE(area->flowColor(), std::optional<QRgb>(0x000001));
    area->setText(QStringLiteral("encore"));
    QCOMPARE(area->flowColor(), std::nullopt);
}

void ScaleTextAreaTest::nestedSetFromAListener()
{
    Scene scene;
    ScaleTextArea *area = scene.area(QRectF(0, 0, 300, 50));
    scene.render();
    QStringList first, second, afterNested;
    connect(area, &ScaleTextArea::textChanged, this, [&] {
        first.append(area->text());
        // The nested call sets an empty text, which fails this test the second time round, so the
        // recursion ends after one level.
        if (area->text() == QLatin1String("un deux trois")) {
            area->setText(QString());
            afterNested.append(area->text());
        }
    });
    connect(area, &ScaleTextArea::textChanged, this, [&] { second.append(area->text()); });

    area->setText(QStringLiteral("un deux trois"));
    // The nested notice reaches both listeners, the running one included, before the outer one goes on.
    QCOMPARE(first, (QStringList{QStringLiteral("un deux trois"), QString()}));
    QCOMPARE(afterNested, QStringList{QString()});
    // The second listener runs first for the nested notice, then for the outer one. By then the
    // text is already empty, so it never sees "un deux trois".
    QCOMPARE(second, (QStringList{QString(), QString()}));
}

void ScaleTextAreaTest::badInputNeverBreaks_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("unclosed tags") << QStringLiteral("<b><i><font color='#333399'>jamais fermé");
    QTest::newRow("stray closers") << QStringLiteral("</font></font></p></b>texte</div>");
    QTest::newRow("unknown tags") << QStringLiteral("<blink><marquee>x</marquee></blink><foo bar=baz>y</foo>");
    QTest::newRow("bad colour") << QStringLiteral("<font color='notacolour'>a</font><font color=''>b</font>");
    QTest::newRow("script and style") << QStringLiteral("<script>alert(1)</script><style>p{font-size:0}</style>z");
    QTest::newRow("zero and huge sizes")
        << QStringLiteral("<span style='font-size:0pt'>a</span><span style='font-size:1e308pt'>b</span>"
                          "<span style='font-size:-5px'>c</span><font size='+100'>d</font>");
    QTest::newRow("pixel size span") << QStringLiteral("<span style='font-size:300px'>gros</span> petit");
    QTest::newRow("missing image") << QStringLiteral("<img src='nowhere.png' width='5000' height='5000'>");
    QTest::newRow("table") << QStringLiteral("<table><tr><td>a</td><td><table><tr><td>b</td></tr></table></td></tr></table>");
    QTest::newRow("control characters") << QString::fromUtf16(u"a\u0001b\u0000c\u0007\t\r\n\u001b[31md\u007f\u2028e\u200b");
    // Built from single QChars so that each half of a surrogate pair stands without its partner.
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00);
    QTest::newRow("right to left") << QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 abc");
    QTest::newRow("bare entities") << QStringLiteral("&#0; &#xFFFFFFFF; &#99999999999; &unknown; &");
    QTest::newRow("only spaces") << QStringLiteral("      ");
    QTest::newRow("many paragraphs") << QStringLiteral("<p>ligne</p>").repeated(3000);
    QTest::newRow("one huge word") << QStringLiteral("x").repeated(100000);
    // This row and its long neighbours also have to stay within the time limit at the end of the
    // test.
    QTest::newRow("huge text") << (kLongLine + QLatin1Char(' ')).repeated(2000);
    QTest::newRow("deep nesting") << QStringLiteral("<b>").repeated(5000) + QStringLiteral("fond");
}

void ScaleTextAreaTest::badInputNeverBreaks()
{
    QFETCH(QString, text);
    // Qt's own import warns about sizes in the markup; only warnings beyond those count.
    fontWarnings.clear();
    // Importing the text once into a scrap document gives the number of warnings that Qt raises
    // for this markup by itself.
    QTextDocument().setHtml(text);
    const qsizetype importWarnings = fontWarnings.size();
    fontWarnings.clear();
    QElapsedTimer clock;
    clock.start();

    Scene scene;
    ScaleTextArea *before = scene.area(QRectF(10, 10, 300, 60));
    ScaleTextArea *after = scene.area(QRectF(10, 100, 300, 60));
    // An area without any room must still settle on a usable size and draw nothing.
    ScaleTextArea *noBox = scene.area(QRectF(10, 200, 0, 0));
    before->setText(text);
    scene.render();
    after->setText(text);
    noBox->setText(text);
    const QImage image = scene.render();

    for (ScaleTextArea *area : {before, after, noBox}) {
        const double size = area->fontSize();
        // NaN and infinity are ruled out first. They could come from sizes such as 0pt or 1e308pt
        // in the markup.
        QVERIFY2(std::isfinite(size) && size >= 1 && size <= 720, qPrintable(QString::number(size)));
        (void)area->text();
        (void)area->htmlText();
    }
    // The third area lies below both boxes, so anything it drew would stretch the bounding
    // rectangle of the whole window past their union.
    QCOMPARE(ink(image, QRect(0, 0, 800, 400)), ink(image, QRect(10, 10, 300, 60)) | ink(image, QRect(10, 100, 300, 60)));
    // Each of the three areas imports the text once. If the markup alone warns twice, exactly 6
    // warnings are expected, and a further one would come from the fitting.
    QVERIFY2(fontWarnings.size() == 3 * importWarnings, qPrintable(fontWarnings.join(QLatin1Char('\n'))));
    // The clock started before the scene was built, so the ten seconds cover both renders, all
    // three fits and reading the texts back.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(ScaleTextAreaTest)
#include "tst_scaletextarea.moc"
