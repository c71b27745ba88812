#include "app/bootstrap.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace parolino;

// The drawings ask for fonts by names no player's machine need have; the
// game carries its own faces and maps those names to them.
class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_builtIn = registerFonts(); }
    void familiesResolveToBuiltInFaces_data();
    void familiesResolveToBuiltInFaces();

private:
    QStringList m_builtIn;
};

void FontsTest::familiesResolveToBuiltInFaces_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("face");
    QTest::newRow("pause captions") << "Bauhaus 93" << "League Spartan";
    QTest::newRow("icon words") << "MaiandraGD-Regular" << "Quicksand";
    QTest::newRow("line sample") << "Blambot Pro Lite" << "Comic Neue";
    QTest::newRow("about pages") << "Arial" << "Liberation Sans";
    QTest::newRow("body text") << "Open Sans" << "Open Sans";
}

void FontsTest::familiesResolveToBuiltInFaces()
{
    QFETCH(QString, asked);
    QFETCH(QString, face);
    QVERIFY2(m_builtIn.contains(face), qPrintable(face));
    QFont font(asked);
    font.setBold(true);
    QCOMPARE(QFontInfo(font).family(), face);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
