#include "core/gameerror.h"
#include "glossary/glosstables.h"

#include <QTest>

using namespace parolino;

class GlossTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void aTableBuildsEachMapOnce();
    void abstractTableRefuses();
    void masterImageGloss();
    void japanesePlaceholder();
    void frenchKeysAndValuesHaveTheirForm();
};

void GlossTablesTest::aTableBuildsEachMapOnce()
{
    FrenchGlossKey a, b;
    const GlossMapPtr first = a.getTXTKey();
    QCOMPARE(a.getTXTKey().get(), first.get());
    QVERIFY(b.getTXTKey().get() != first.get());
    QCOMPARE(*b.getTXTKey(), *first);
    QCOMPARE(a.getIMGKey().get(), a.getIMGKey().get());
    QCOMPARE(a.getIMGKey()->size(), 1);
    QVERIFY(a.getIMGKey()->begin().value().endsWith(QLatin1String(".jpg")));
}

void GlossTablesTest::abstractTableRefuses()
{
    AbstractGlossKey base;
    QVERIFY_THROWS_EXCEPTION(GameError, base.getTXTKey());
    QVERIFY_THROWS_EXCEPTION(GameError, base.getIMGKey());
}

void GlossTablesTest::masterImageGloss()
{
    MasterImageGloss gloss;
    QCOMPARE(gloss.getIMGKey().get(), gloss.getIMGKey().get());
    QVERIFY(gloss.getIMGKey()->isEmpty());
    QVERIFY(gloss.getMetaKey().get() != gloss.getMetaKey().get());
    QVERIFY(gloss.getMetaKey()->isEmpty());
    QCOMPARE(gloss.getATTRIBKey().get(), gloss.getATTRIBKey().get());
    QVERIFY(MasterImageGloss().getIMGKey().get() != gloss.getIMGKey().get());
}

void GlossTablesTest::japanesePlaceholder()
{
    JapaneseGlossKey table;
    const GlossMapPtr map = table.getTXTKey();
    QCOMPARE(map->size(), 1);
    const QString key = map->begin().key();
    QCOMPARE(key.size(), 5);
    QCOMPARE(PLUtils::stripToWord(key), key);
    QCOMPARE(key, key.toLower());
    QVERIFY(!map->begin().value().isEmpty());
    const GlossMapPtr pictures = table.getIMGKey();
    QCOMPARE(pictures->size(), 1);
    QVERIFY(pictures->begin().value().endsWith(QLatin1String(".jpg")));
}

void GlossTablesTest::frenchKeysAndValuesHaveTheirForm()
{
    const GlossMapPtr map = FrenchGlossKey().getTXTKey();
    QVERIFY(map->size() > 2000);
    QVERIFY(!map->contains(QString()));
    for (auto it = map->begin(); it != map->end(); ++it) {
        const QString &key = it.key();
        QVERIFY2(!key.isEmpty() && key.size() <= 19, qPrintable(key));
        for (QChar c : key)
            QVERIFY2((c >= 'a' && c <= 'z') || c == u'é' || c == u'ï' || c == '\'', qPrintable(key));
        const QString &value = it.value();
        QVERIFY2(!value.isEmpty() && value.size() <= 18 && !value.contains(' ') && !value.startsWith('$')
                     && !value.contains(QLatin1String("&#39;")),
                 qPrintable(key + " = " + value));
    }
}

QTEST_GUILESS_MAIN(GlossTablesTest)
#include "tst_glosstables.moc"
