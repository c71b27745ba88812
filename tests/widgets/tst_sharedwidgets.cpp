#include "widgets/abstracthint.h"
#include "widgets/drawingcatalog.h"
#include "support/gamefixture.h"
#include "widgets/glossarea.h"
#include "widgets/imagedisplay.h"
#include "widgets/linedisplay.h"
#include "widgets/linenumbutton.h"
#include "app/parolino.h"
#include "widgets/pausescoredisplay.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <memory>

using namespace parolino;
using namespace parolino::test;

namespace {

// A 960 x 640 QML scene importing Parolino, over the fakes: a MouseArea
// "beneath" that counts presses, then the widgets of the snippet.
class Scene
{
public:
    explicit Scene(const QString &widgets, QSize screen = QSize(1280, 800))
    {
        platform.screen.value = screen;
        game = std::make_unique<Parolino>(platform.platform());
        engine.addImportPath(QStringLiteral(PAROLINO_QML_IMPORTS));
        const QString qml = QStringLiteral("import QtQuick\nimport Parolino\nItem {\n width: 960; height: 640\n"
                                           " MouseArea { objectName: \"beneath\"; anchors.fill: parent;"
                                           " property int presses: 0; onPressed: presses++ }\n%1\n}\n")
                                .arg(widgets);
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/scene.qml")));
        root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            qWarning() << component.errors();
            return;
        }
        window.setColor(Qt::white);
        window.resize(960, 640);
        root->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("scene window not exposed");
        render();
    }
    ~Scene() { delete root; }

    template <typename T = QQuickItem>
    T *find(const QString &name) const
    {
        return qobject_cast<T *>(GameFixture::find(root, name));
    }
    int pressesBeneath() const { return find(QStringLiteral("beneath"))->property("presses").toInt(); }
    QImage render() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    void pressAt(const QPointF &scenePoint)
    {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    }
    static QPointF centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    TestPlatform platform;
    std::unique_ptr<Parolino> game;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *root = nullptr;
};

int countNear(const QImage &image, const QRect &within, QRgb colour, int slack = 24)
{
    int n = 0;
    const QColor want = QColor::fromRgb(colour);
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            n += std::abs(c.red() - want.red()) <= slack && std::abs(c.green() - want.green()) <= slack
                 && std::abs(c.blue() - want.blue()) <= slack;
        }
    return n;
}

int pixelSize(const QQuickItem *label)
{
    return label->property("font").value<QFont>().pixelSize();
}

} // namespace

class SharedWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void lineNumShowsAndReadsBack_data();
    void lineNumShowsAndReadsBack();
    void lineNumReadsTheLabelAsANumber_data();
    void lineNumReadsTheLabelAsANumber();
    void scoreShowsPoints_data();
    void scoreShowsPoints();
    void lineDisplayShowsColouredText();
    void pictureFrameCarriesItsSource();
    void hintShowsOneImagePerLevel_data();
    void hintShowsOneImagePerLevel();
    void glossFontSize_data();
    void glossFontSize();
    void glossLabelsSizedOnTheirOwn();
    void glossClearingKeepsSizeAndShadow();
    void glossStatesKeepTheirControls();
    void touches_data();
    void touches();
    void everyWidgetDraws();
};

void SharedWidgetsTest::lineNumShowsAndReadsBack_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << 0 << QStringLiteral("0");
    QTest::newRow("negative") << -7 << QStringLiteral("-7");
    QTest::newRow("no leading zeros") << 42 << QStringLiteral("42");
    QTest::newRow("largest") << INT_MAX << QStringLiteral("2147483647");
    QTest::newRow("smallest") << INT_MIN << QStringLiteral("-2147483648");
}

void SharedWidgetsTest::lineNumShowsAndReadsBack()
{
    QFETCH(int, n);
    QFETCH(QString, shown);
    Scene scene(QStringLiteral("LineNumberPlate { objectName: \"widget\" }"));
    auto *button = scene.find<LineNumButton>(QStringLiteral("widget"));
    QVERIFY(button && button->lineNumLabel);
    button->setLineNum(n);
    QCOMPARE(button->lineNumLabel->text(), shown);
    QCOMPARE(button->lineNum(), n);
}

void SharedWidgetsTest::lineNumReadsTheLabelAsANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::newRow("not a number") << QStringLiteral("douze") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("fraction cut towards zero") << QStringLiteral("-3.9") << -3;
    QTest::newRow("beyond 32 bits wraps") << QStringLiteral("4294967297") << 1;
}

void SharedWidgetsTest::lineNumReadsTheLabelAsANumber()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QCOMPARE(LineNumButton::parseLineNum(text), n);
}

void SharedWidgetsTest::scoreShowsPoints_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << 0 << QStringLiteral("0 Points");
    QTest::newRow("one, still plural") << 1 << QStringLiteral("1 Points");
    QTest::newRow("negative") << -15 << QStringLiteral("-15 Points");
}

void SharedWidgetsTest::scoreShowsPoints()
{
    QFETCH(int, score);
    QFETCH(QString, shown);
    Scene scene(QStringLiteral("ScorePlate { objectName: \"widget\"; x: 100; y: 100 }"));
    auto *plate = scene.find<PauseScoreDisplay>(QStringLiteral("widget"));
    QVERIFY(plate && plate->scoreLabel);
    plate->setScore(score);
    QCOMPARE(plate->scoreLabel->text(), shown);
    // Owners also write straight into the label.
    plate->scoreLabel->setText(QStringLiteral("75%"));
    QCOMPARE(plate->scoreLabel->text(), QStringLiteral("75%"));
}

void SharedWidgetsTest::lineDisplayShowsColouredText()
{
    Scene scene(QStringLiteral("LineFrame { objectName: \"widget\"; x: 40; y: 100; width: 880; height: 92 }"));
    auto *line = scene.find<LineDisplay>(QStringLiteral("widget"));
    QVERIFY(line && line->textArea);
    QCOMPARE(line->textArea, scene.find<ScaleTextArea>(QStringLiteral("textArea")));
    // The box is the frame's text box.
    QCOMPARE(line->textArea->compositionSize().toSize(), QSize(839, 65));

    line->textArea->setColor(0xCC0000);
    line->textArea->setText(QStringLiteral("Le meunier chantait près du <font color='#333399'>baron</font>"));
    QCOMPARE(line->textArea->text(), QStringLiteral("Le meunier chantait près du baron"));
    const QImage image = scene.render();
    const QRect box = QRectF(line->textArea->mapToScene(QPointF(0, 0)), line->textArea->compositionSize()).toRect();
    QVERIFY(countNear(image, box, 0xCC0000, 8) > 100);
    QVERIFY(countNear(image, box, 0x333399, 8) > 20);
}

void SharedWidgetsTest::pictureFrameCarriesItsSource()
{
    Scene scene(QStringLiteral("PictureFrame { objectName: \"widget\"; x: 50; y: 50; width: 400; height: 230 }"));
    auto *display = scene.find<ImageDisplay>(QStringLiteral("widget"));
    QVERIFY(display && display->image());
    QCOMPARE(display->image(), scene.find(QStringLiteral("image")));
    for (const char *name : {"image_frame", "backdrop"}) {
        const QUrl picture = DrawingCatalog().source(QStringLiteral("img/quickmatch"), QLatin1String(name));
        display->setSource(picture);
        QCOMPARE(display->image()->property("source").toUrl(), picture);
    }
}

void SharedWidgetsTest::hintShowsOneImagePerLevel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("drawings");
    QTest::newRow("translation hint")
        << QStringLiteral("TranslateHintButton")
        << QStringList{"translation_empty", "translation_one_third", "translation_two_thirds", "translation"};
    QTest::newRow("next-line hint")
        << QStringLiteral("NextLineHintButton")
        << QStringList{"nextline_empty", "nextline_one_third", "nextline_two_thirds", "nextline"};
}

void SharedWidgetsTest::hintShowsOneImagePerLevel()
{
    QFETCH(QString, file);
    QFETCH(QStringList, drawings);
    Scene scene(file + QStringLiteral(" { objectName: \"widget\"; x: 300; y: 300 }"));
    auto *hint = scene.find<AbstractHint>(QStringLiteral("widget"));
    QVERIFY(hint);

    // Creation ran twice, yet each image sits once, in its own slot.
    QCOMPARE(hint->images.size(), 4);
    for (int level = AbstractHint::EMPTY; level <= AbstractHint::READY_TO_USE; ++level) {
        QCOMPARE(hint->images[level], scene.find(QStringLiteral("image%1").arg(level)));
        QCOMPARE(hint->images[level]->property("name").toString(), drawings[level]);
    }

    QSignalSpy taps(hint, &AbstractHint::clicked);
    for (int level : {AbstractHint::READY_TO_USE, AbstractHint::EMPTY, AbstractHint::EMPTY,
                      AbstractHint::ONE_ROUND_PASSED, AbstractHint::TWO_ROUND_PASSED}) {
        hint->setLevel(level);
        QStringList visible;
        for (QQuickItem *image : hint->images)
            if (image->isVisible())
                visible << image->property("name").toString();
        QCOMPARE(visible, QStringList{drawings[level]});
        // A tap reaches the owner at every level, the empty one included, and nothing beneath.
        scene.pressAt(Scene::centreOf(hint));
    }
    QCOMPARE(taps.size(), 5);
    QCOMPARE(scene.pressesBeneath(), 0);
}

void SharedWidgetsTest::glossFontSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::newRow("3 at 1280") << 3 << 1280 << 85;
    QTest::newRow("12 at 1280") << 12 << 1280 << 21;
    QTest::newRow("7 at 1280, cut twice") << 7 << 1280 << 35;
    QTest::newRow("8 at 1280, cut twice") << 8 << 1280 << 31;
    QTest::newRow("1 at 1280") << 1 << 1280 << 256;
    QTest::newRow("6 at 900") << 6 << 900 << 30;
    QTest::newRow("12 at 960") << 12 << 960 << 16;
    QTest::newRow("7 at 2048, cut twice") << 7 << 2048 << 56;
    QTest::newRow("empty") << 0 << 1280 << 0;
}

void SharedWidgetsTest::glossFontSize()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, size);
    QCOMPARE(GlossArea::fontSizeFor(length, width), size);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("size <= 0")));

    // The same through the panel, on a screen that wide, for both labels.
    Scene scene(QStringLiteral("GlossPanel { objectName: \"widget\"; x: 20; y: 20 }"), QSize(width, 800));
    auto *panel = scene.find<GlossArea>(QStringLiteral("widget"));
    QVERIFY(panel && panel->context);
    const int before = pixelSize(panel->topLabel);
    panel->setTopText(QString(length, QLatin1Char('m')));
    panel->setBottomText(QString(length, QLatin1Char('m')));
    QCOMPARE(panel->topText(), QString(length, QLatin1Char('m')));
    // The empty text would get size 0, which Qt refuses: the label keeps its size.
    const int expected = size > 0 ? size : before;
    QCOMPARE(pixelSize(panel->topLabel), expected);
    QCOMPARE(pixelSize(panel->bottomLabel), size > 0 ? size : before);
}

void SharedWidgetsTest::glossLabelsSizedOnTheirOwn()
{
    Scene scene(QStringLiteral("GlossPanel { objectName: \"widget\" }"));
    auto *panel = scene.find<GlossArea>(QStringLiteral("widget"));
    panel->setState(GlossArea::TEXT_GLOSS);
    panel->setTopText(QStringLiteral("vieux"));
    panel->setBottomText(QStringLiteral("old man here"));
    QCOMPARE(pixelSize(panel->topLabel), GlossArea::fontSizeFor(5, 1280));
    QCOMPARE(pixelSize(panel->bottomLabel), 21);
    // Only the top label gets the white shadow, heading for alpha 1, blur 1 x 1, strength 5 over 1 s.
    QVERIFY(panel->topLabel->property("shadowed").toBool());
    QCOMPARE(panel->topLabel->property("shadowColor").value<QColor>(), QColor(255, 255, 255, 255));
    QCOMPARE(panel->topLabel->property("shadowBlur").toDouble(), 1.0);
    QCOMPARE(panel->topLabel->property("shadowStrength").toDouble(), 5.0);
    QCOMPARE(panel->topLabel->property("shadowDuration").toInt(), 1000);
    QVERIFY(!panel->bottomLabel->property("shadowed").toBool());
}

void SharedWidgetsTest::glossClearingKeepsSizeAndShadow()
{
    Scene scene(QStringLiteral("GlossPanel { objectName: \"widget\" }"));
    auto *panel = scene.find<GlossArea>(QStringLiteral("widget"));
    panel->setState(GlossArea::TEXT_GLOSS);
    panel->setTopText(QStringLiteral("baron"));
    panel->setBottomText(QStringLiteral("baron"));
    const int size = pixelSize(panel->topLabel);

    // What Scramble does on every press: clear the labels straight.
    panel->topLabel->setProperty("text", QString());
    panel->bottomLabel->setProperty("text", QString());
    QCOMPARE(panel->topText(), QString());
    QCOMPARE(pixelSize(panel->topLabel), size);
    QCOMPARE(pixelSize(panel->bottomLabel), size);
    QVERIFY(panel->topLabel->property("shadowed").toBool());

    // A later tween towards the same values changes nothing.
    QSignalSpy durationChanges(panel->topLabel, SIGNAL(shadowDurationChanged()));
    panel->setTopText(QStringLiteral("canard"));
    QCOMPARE(durationChanges.size(), 0);
    QCOMPARE(pixelSize(panel->topLabel), GlossArea::fontSizeFor(6, 1280));
}

void SharedWidgetsTest::glossStatesKeepTheirControls()
{
    Scene scene(QStringLiteral("GlossPanel { objectName: \"widget\"; x: 20; y: 20 }"));
    auto *panel = scene.find<GlossArea>(QStringLiteral("widget"));
    QVERIFY(panel);
    // After creation: "ImageGloss", every control made, the picture and label empty.
    QCOMPARE(panel->state(), GlossArea::IMAGE_GLOSS);
    QVERIFY(panel->topLabel && panel->bottomLabel && panel->imageArea && panel->imageLabel);
    QCOMPARE(panel->imageLabelText(), QString());
    QCOMPARE(panel->imageArea->property("source").toUrl(), QUrl());
    const QList<QQuickItem *> controls{panel->topLabel, panel->bottomLabel, panel->imageArea, panel->imageLabel};
    auto shown = [](QQuickItem *item) { return item->isVisible(); };
    QVERIFY(!shown(panel->topLabel) && shown(panel->imageArea) && shown(panel->imageLabel));

    panel->setState(GlossArea::TEXT_GLOSS);
    panel->setTopText(QStringLiteral("chasseur"));
    panel->setBottomText(QStringLiteral("hunter"));
    QVERIFY(shown(panel->topLabel) && shown(panel->bottomLabel) && !shown(panel->imageArea));

    panel->setState(GlossArea::IMAGE_GLOSS);
    QSignalSpy labelNotices(panel->imageLabel, &ScaleTextArea::textChanged);
    panel->setImageLabelText(QStringLiteral("l&#39;oiseau"));
    QCOMPARE(labelNotices.size(), 1);
    QCOMPARE(panel->imageLabelText(), QStringLiteral("l'oiseau"));
    QVERIFY(!shown(panel->topLabel) && shown(panel->imageLabel));

    // Back to the text gloss: the labels show what they had; the fields never moved.
    panel->setState(GlossArea::TEXT_GLOSS);
    QVERIFY(shown(panel->topLabel));
    QCOMPARE(panel->topText(), QStringLiteral("chasseur"));
    QCOMPARE(panel->bottomText(), QStringLiteral("hunter"));
    QCOMPARE((QList<QQuickItem *>{panel->topLabel, panel->bottomLabel, panel->imageArea, panel->imageLabel}),
             controls);
    const QImage image = scene.render();
    QVERIFY(countNear(image, QRect(20, 20, 358, 411), 0x4B1B0F, 30) > 50);
}

void SharedWidgetsTest::touches_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("target"); // the item pressed at its centre
    QTest::addColumn<bool>("reachesBeneath");
    QTest::addColumn<bool>("buttonPressed");

    const QString line = QStringLiteral("LineFrame { objectName: \"widget\"; x: 40; y: 100; width: 880; height: 92 }");
    const QString gloss = QStringLiteral("GlossPanel { objectName: \"widget\"; x: 20; y: 20 }");
    const QString plate = QStringLiteral("Item { x: 400; y: 300; width: 125; height: 57;"
                                         " LineNumberPlate { objectName: \"widget\" } }");
    QTest::newRow("line display: frame") << line << QStringLiteral("widget") << true << false;
    QTest::newRow("line display: text") << line << QStringLiteral("textArea") << true << false;
    QTest::newRow("gloss panel: text gloss") << gloss << QStringLiteral("topLabel") << true << false;
    QTest::newRow("gloss panel: picture gloss") << gloss << QStringLiteral("imageLabel") << true << false;
    QTest::newRow("line-number button: plate") << plate << QStringLiteral("widget") << false << true;
    QTest::newRow("line-number button: number") << plate << QStringLiteral("lineNumLabel") << false << true;
}

void SharedWidgetsTest::touches()
{
    QFETCH(QString, widget);
    QFETCH(QString, target);
    QFETCH(bool, reachesBeneath);
    QFETCH(bool, buttonPressed);
    Scene scene(widget);
    QQuickItem *item = scene.find(target);
    QVERIFY(item);
    if (auto *panel = scene.find<GlossArea>(QStringLiteral("widget")))
        panel->setState(target == QLatin1String("topLabel") ? GlossArea::TEXT_GLOSS : GlossArea::IMAGE_GLOSS);
    int pressed = 0;
    if (auto *button = scene.find<LineNumButton>(QStringLiteral("widget"))) {
        QCOMPARE(button->size(), button->parentItem()->size());
        connect(button, &LineNumButton::pressed, this, [&] { ++pressed; });
    }
    scene.pressAt(Scene::centreOf(item));
    QCOMPARE(scene.pressesBeneath(), reachesBeneath ? 1 : 0);
    QCOMPARE(pressed, buttonPressed ? 1 : 0);
}

void SharedWidgetsTest::everyWidgetDraws()
{
    Scene scene(QStringLiteral(
        "LineFrame { objectName: \"line\"; x: 20; y: 20; width: 900; height: 94;"
        " Component.onCompleted: textArea.text = \"Le meunier chantait près du <font color='#333399'>baron</font>"
        " des Ravots\" }\n"
        "PictureFrame { objectName: \"picture\"; x: 20; y: 130; width: 300; height: 170 }\n"
        "Item { x: 340; y: 130; width: 125; height: 57; LineNumberPlate { objectName: \"lineNum\"; lineNum: 128 } }\n"
        "ScorePlate { objectName: \"score\"; x: 480; y: 130 }\n"
        "TranslateHintButton { objectName: \"translate\"; x: 340; y: 210 }\n"
        "NextLineHintButton { objectName: \"nextLine\"; x: 450; y: 210 }\n"
        "GlossPanel { objectName: \"gloss\"; x: 580; y: 210; width: 358; height: 411 }\n"
        "GlossPanel { objectName: \"glossImage\"; x: 20; y: 320; width: 250; height: 287 }\n"));
    scene.find<PauseScoreDisplay>(QStringLiteral("score"))->setScore(40);
    scene.find<AbstractHint>(QStringLiteral("translate"))->setLevel(AbstractHint::ONE_ROUND_PASSED);
    scene.find<AbstractHint>(QStringLiteral("nextLine"))->setLevel(AbstractHint::READY_TO_USE);
    auto *gloss = scene.find<GlossArea>(QStringLiteral("gloss"));
    gloss->setState(GlossArea::TEXT_GLOSS);
    gloss->setTopText(QStringLiteral("vieux"));
    gloss->setBottomText(QStringLiteral("old"));
    scene.find<GlossArea>(QStringLiteral("glossImage"))->setImageLabelText(QStringLiteral("un canard"));
    QTest::qWait(1100); // the shadow tween
    const QImage image = scene.render();
    if (qEnvironmentVariableIsSet("PAROLINO_WIDGET_SHOTS"))
        image.save(qEnvironmentVariable("PAROLINO_WIDGET_SHOTS"));

    QCOMPARE(scene.find<LineNumButton>(QStringLiteral("lineNum"))->lineNum(), 128);
    for (const char *name : {"line", "picture", "lineNum", "score", "translate", "nextLine", "gloss", "glossImage"}) {
        const QQuickItem *widget = scene.find(QLatin1String(name));
        const QRect place = QRectF(widget->mapToScene(QPointF(0, 0)), widget->size()).toRect();
        QVERIFY2(countNear(image, place, 0xFFFFFF, 0) < place.width() * place.height() * 9 / 10, name);
    }
}

QTEST_MAIN(SharedWidgetsTest)
#include "tst_sharedwidgets.moc"
