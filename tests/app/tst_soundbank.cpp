#include "support/fakes.h"
#include "app/parolino.h"

#include <QTest>

using namespace parolino;
using namespace parolino::test;

class SoundBankTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMelodyHasItsLengthAndEndsOnAnEndNote();
    void melodyContents_data();
    void melodyContents();
    void melodiesHoldTheNoteObjectsThemselves();
    void onlySting2To21AreNamed();
    void incorrectSoundsLong();
    void randomLongIncorrectSound_data();
    void randomLongIncorrectSound();
    void everySoundHasBuiltInData();
};

static QStringList names(const QList<Effect *> &notes)
{
    QStringList out;
    for (Effect *e : notes)
        out << (e ? e->name() : QStringLiteral("<none>"));
    return out;
}

void SoundBankTest::everyMelodyHasItsLengthAndEndsOnAnEndNote()
{
    TestPlatform p;
    Parolino app(p.platform());
    for (int n = 2; n <= 21; ++n) {
        const QList<Effect *> *m = app.melody(QStringLiteral("sting%1").arg(n));
        QVERIFY2(m, qPrintable(QString::number(n)));
        QCOMPARE(m->size(), n);
        QVERIFY(m->last() == app.a3EndSound || m->last() == app.c5EndSound || m->last() == app.f4EndSound);
    }
}

void SoundBankTest::melodyContents_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("notes");
    QTest::newRow("sting2") << "sting2" << "c4 f4End";
    QTest::newRow("sting5") << "sting5" << "f4 c4 a4 g4 f4End";
    QTest::newRow("sting7") << "sting7" << "c4 a3 g3 a3 g3 f3 f4End";
    QTest::newRow("sting10") << "sting10" << "f4 c4 a4 g4 f4End f4 c4 a4 g4 f4End";
    QTest::newRow("sting13") << "sting13" << "f2 c3 a2 c3 d3 a3End c4 a3 g3 a3 g3 f3 f4End";
    QTest::newRow("sting17") << "sting17" << "c4 d4 e4 f4 c4 d4 c4 a3End e5 c5 a4 d5 b4 g4 a4 b4 c5End";
    QTest::newRow("sting19") << "sting19"
                             << "f4 c4 a4 g4 f4End f4 c4 a4 g4 f4End f4 c4 a4 g4 f4End c4 d4 e4 f4End";
    QTest::newRow("sting21") << "sting21"
                             << "e5 c5 a4 d5 b4 g4 a4 b4 c5End e5 c5 a4 d5 b4 g4 a4 b4 c5End g4 a4 f4End";
}

void SoundBankTest::melodyContents()
{
    QFETCH(QString, field);
    QFETCH(QString, notes);
    TestPlatform p;
    Parolino app(p.platform());
    QCOMPARE(names(*app.melody(field)), notes.split(' '));
}

void SoundBankTest::melodiesHoldTheNoteObjectsThemselves()
{
    TestPlatform p;
    Parolino app(p.platform());
    QCOMPARE(app.sting10.at(4), app.f4EndSound);
    QCOMPARE(app.sting10.at(9), app.f4EndSound);
    QCOMPARE(app.sting7.at(1), app.sting7.at(3));
    QCOMPARE(app.sting2.at(0), app.c4Sound);
}

void SoundBankTest::onlySting2To21AreNamed()
{
    TestPlatform p;
    Parolino app(p.platform());
    for (const char *name : {"sting0", "sting1", "sting22", "sting", "sting02", "c4"})
        QVERIFY2(!app.melody(QLatin1String(name)), name);
}

void SoundBankTest::incorrectSoundsLong()
{
    TestPlatform p;
    Parolino app(p.platform());
    QCOMPARE(app.incorrectSoundsLong.size(), 9);
    QCOMPARE(app.incorrectSoundsLong.first(), app.buzzerSound);
    QCOMPARE(app.incorrectSoundsLong.last(), app.woodBreakingSound);
    QCOMPARE(names(app.incorrectSoundsLong),
             QString("buzzer clownBikeHorn duck gaspFemale gaspMale scream shreik squeeze woodBreaking").split(' '));
}

void SoundBankTest::randomLongIncorrectSound_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just below 1/9") << 0.111 << 0;
    QTest::newRow("1/9") << 1.0 / 9.0 + 1e-12 << 1;
    QTest::newRow("0.5") << 0.5 << 4;
    QTest::newRow("largest") << 0.9999999999 << 8;
}

void SoundBankTest::randomLongIncorrectSound()
{
    QFETCH(double, r);
    QFETCH(int, index);
    TestPlatform p;
    Parolino app(p.platform());
    p.random.script({r});
    QCOMPARE(app.getRandomLongIncorrectSound(), app.incorrectSoundsLong.at(index));
}

void SoundBankTest::everySoundHasBuiltInData()
{
    TestPlatform p;
    Parolino app(p.platform());
    const QStringList classes = {
#define PAROLINO_CLASS(name) app.name##Class,
        PAROLINO_EFFECTS(PAROLINO_CLASS) PAROLINO_NOTES(PAROLINO_CLASS)
#undef PAROLINO_CLASS
    };
    QCOMPARE(classes.size(), 39);
    for (const QString &url : classes) {
        QFile file(QUrl(url).toString().replace(QStringLiteral("qrc:"), QStringLiteral(":")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url));
        QVERIFY2(file.size() > 1000, qPrintable(url));
        QCOMPARE(file.read(4), QByteArray("RIFF"));
    }
}

QTEST_MAIN(SoundBankTest)
#include "tst_soundbank.moc"
