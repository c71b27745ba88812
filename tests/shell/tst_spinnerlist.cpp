#include "widgets/spinnerlist.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace parolino;

namespace {

// One SpinnerListView in a window of its own.
struct SpinnerWindow {
    SpinnerWindow(int visibleRows = 5, QSize size = QSize(420, 350))
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size.width() + 40, size.height() + 40);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Parolino/widgets/SpinnerListView.qml")));
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("width"), size.width()},
             {QStringLiteral("height"), size.height()},
             {QStringLiteral("x"), 20},
             {QStringLiteral("y"), 20},
             {QStringLiteral("visibleRows"), visibleRows}});
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        spinner.reset(qobject_cast<SpinnerList *>(object));
        spinner->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the spinner window was not exposed");
    }

    QQuickItem *view() const
    {
        for (QQuickItem *child : spinner->childItems())
            if (child->objectName() == QLatin1String("spinnerView"))
                return child;
        return nullptr;
    }
    double rowHeight() const { return spinner->height() / spinner->property("visibleRows").toInt(); }
    // The delegate of a row, once it exists.
    QQuickItem *row(int index) const
    {
        QQuickItem *content = view()->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems())
            if (child->objectName() == QStringLiteral("spinnerRow%1").arg(index) && child->isVisible())
                return child;
        return nullptr;
    }
    // Distance of a row's centre from the band's centre, in pixels.
    double offCentre(int index) const
    {
        QQuickItem *r = row(index);
        if (!r)
            return 1e9;
        const QPointF centre = r->mapToItem(spinner.get(), QPointF(r->width() / 2, r->height() / 2));
        return qAbs(centre.y() - spinner->height() / 2);
    }
    QPoint centre() const
    {
        return spinner->mapToScene(QPointF(spinner->width() / 2, spinner->height() / 2)).toPoint();
    }
    // A finger drag of `pixels` upwards, over `steps` moves `stepMs` apart,
    // lifted at once (a fling) or after holding still.
    void drag(int pixels, int steps, int stepMs, bool hold)
    {
        const QPoint start = centre();
        const QPoint end = start - QPoint(0, pixels);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&window, start + (end - start) * i / steps, stepMs);
        if (hold)
            QTest::mouseMove(&window, end, 250);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, end, hold ? 250 : stepMs);
    }
    bool moving() const { return spinner->property("moving").toBool(); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<SpinnerList> spinner;
};

QList<SpinnerList::Row> numberedRows(int count, const QString &text)
{
    QList<SpinnerList::Row> rows;
    for (int n = 1; n <= count; ++n)
        rows.append({QStringLiteral("%1: %2").arg(n).arg(text), n});
    return rows;
}

} // namespace

// The spinner list: rows, code and player selections, and how it moves.
class SpinnerListTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndClampedSelection();
    void codeSelectsSilently();
    void playerDragSettlesOnARow_data();
    void playerDragSettlesOnARow();
    void longListScrollsFastAndFitsItsRows();
};

void SpinnerListTest::rowsAndClampedSelection()
{
    SpinnerList list;
    QCOMPARE(list.selectedIndex(), -1);
    QVERIFY(!list.selectedId().isValid());
    QSignalSpy player(&list, &SpinnerList::selectionChanged);

    // Rows as maps {name, id}, as owners hand them over through properties.
    list.setProperty("rows", QVariantList{QVariantMap{{"name", "one"}, {"id", 10}},
                                         QVariantMap{{"name", "two"}, {"id", 20}},
                                         QVariantMap{{"name", "three"}, {"id", 30}}});
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.selectedIndex(), 0);
    QCOMPARE(list.model()->rowCount(), 3);
    QCOMPARE(list.model()->data(list.model()->index(1, 0), SpinnerRowModel::NameRole).toString(), "two");
    QCOMPARE(list.rows().at(2).toMap().value("id").toInt(), 30);

    list.setProperty("selectedIndex", 2);
    QCOMPARE(list.selectedId().toInt(), 30);
    QCOMPARE(list.selectedName(), QStringLiteral("three"));
    list.setSelectedIndex(99);
    QCOMPARE(list.selectedIndex(), 2);
    list.setSelectedIndex(-4);
    QCOMPARE(list.selectedIndex(), 0);

    // Settling reports a change of row only.
    list.settle(0);
    list.settle(7);
    QCOMPARE(player.count(), 0);
    list.settle(1);
    QCOMPARE(player.count(), 1);
    QCOMPARE(player.first().first().toInt(), 1);

    // Fewer rows keep the selection in range; no rows, no selection.
    list.setSelectedIndex(2);
    list.setRowList(numberedRows(2, QStringLiteral("x")));
    QCOMPARE(list.selectedIndex(), 1);
    list.setRowList({});
    QCOMPARE(list.selectedIndex(), -1);
    QCOMPARE(player.count(), 1);
}

void SpinnerListTest::codeSelectsSilently()
{
    SpinnerWindow w;
    w.spinner->setRowList(numberedRows(12, QStringLiteral("row")));
    QSignalSpy player(w.spinner.get(), &SpinnerList::selectionChanged);
    QSignalSpy any(w.spinner.get(), &SpinnerList::selectedIndexChanged);
    w.spinner->setSelectedIndex(9);
    QCOMPARE(any.count(), 1);
    // Shown in the band at once, with no animation on the way.
    QCOMPARE(w.view()->property("currentIndex").toInt(), 9);
    QTRY_VERIFY(w.row(9));
    QVERIFY2(w.offCentre(9) < 2, qPrintable(QString::number(w.offCentre(9))));
    QTest::qWait(100);
    QCOMPARE(player.count(), 0);
}

void SpinnerListTest::playerDragSettlesOnARow_data()
{
    QTest::addColumn<double>("rows");
    QTest::addColumn<int>("expected");
    QTest::newRow("two rows") << 2.0 << 2;
    QTest::newRow("a little past one row") << 1.3 << 1;
    QTest::newRow("three rows") << 3.0 << 3;
    QTest::newRow("back past the first row") << -1.0 << 0;
}

void SpinnerListTest::playerDragSettlesOnARow()
{
    QFETCH(double, rows);
    QFETCH(int, expected);
    SpinnerWindow w;
    w.spinner->setRowList(numberedRows(8, QStringLiteral("row")));
    QSignalSpy player(w.spinner.get(), &SpinnerList::selectionChanged);
    w.drag(qRound(rows * w.rowHeight()), 20, 16, true);
    QTRY_VERIFY(!w.moving());
    QTRY_COMPARE(w.spinner->selectedIndex(), expected);
    QTRY_VERIFY(w.offCentre(expected) < 2);
    QCOMPARE(player.count(), expected == 0 ? 0 : 1);
    if (expected)
        QCOMPARE(player.first().first().toInt(), expected);
}

void SpinnerListTest::longListScrollsFastAndFitsItsRows()
{
    SpinnerWindow w(7);
    const QString longText = QStringLiteral(
        "Il\u00a0y avait d\u00e9j\u00e0 longtemps que l'arm\u00e9e traversait la plaine sans trouver un seul "
        "village debout, et les soldats marchaient en silence sous la pluie froide du soir");
    QList<SpinnerList::Row> rows = numberedRows(429, QStringLiteral("Oui."));
    rows[200].name = QStringLiteral("201: ") + longText;
    w.spinner->setRowList(rows);
    QSignalSpy player(w.spinner.get(), &SpinnerList::selectionChanged);

    // Jumping from code to a far row shows it at once.
    w.spinner->setSelectedIndex(200);
    QTRY_VERIFY(w.row(200));
    QVERIFY(w.offCentre(200) < 2);
    // A long row is shrunk and then cut, never drawn past its row.
    QQuickItem *text = nullptr;
    for (QQuickItem *child : w.row(200)->childItems())
        if (child->objectName() == QLatin1String("spinnerRowText"))
            text = child;
    QVERIFY(text);
    QVERIFY(text->property("truncated").toBool());
    QVERIFY(text->property("contentWidth").toDouble() <= text->width() + 1);
    const double size = text->property("font").value<QFont>().pixelSize();
    QVERIFY(size > 0);
    QCOMPARE(w.row(199)->childItems().first()->property("truncated").toBool(), false);

    // A quick flick runs through many rows before it settles on one.
    w.drag(qRound(2.5 * w.rowHeight()), 5, 10, false);
    QTRY_VERIFY_WITH_TIMEOUT(!w.moving(), 8000);
    QTRY_COMPARE(player.count(), 1);
    const int landed = player.first().first().toInt();
    QVERIFY2(landed > 200 + 10, qPrintable(QString::number(landed)));
    QCOMPARE(w.spinner->selectedIndex(), landed);
    QTRY_VERIFY(w.offCentre(landed) < 2);

    // Long lists carry a scroll bar to drag through them; short ones do not.
    SpinnerWindow shortList;
    shortList.spinner->setRowList(numberedRows(5, QStringLiteral("row")));
    auto scrollBarShown = [](const SpinnerWindow &sw) {
        for (QQuickItem *child : sw.view()->childItems())
            if (child->inherits("QQuickScrollBar"))
                return child->isVisible();
        return false;
    };
    QVERIFY(scrollBarShown(w));
    QVERIFY(!scrollBarShown(shortList));
}

QTEST_MAIN(SpinnerListTest)
#include "tst_spinnerlist.moc"
