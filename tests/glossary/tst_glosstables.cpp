#include "core/gameerror.h"
#include "glossary/glosstables.h"

#include <QSet>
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
    void russianKeysAndValuesHaveTheirForm();
    void russianLookups_data();
    void russianLookups();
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

void GlossTablesTest::russianKeysAndValuesHaveTheirForm()
{
    RussianGlossKey table;
    QVERIFY(table.getIMGKey()->isEmpty());
    const GlossMap &map = *table.getTXTKey();
    QCOMPARE(map.size(), 759);
    const QChar nbsp(0x00A0);
    const QString letters = QStringLiteral("абвгдежзийклмнопрстухцчшщыьэюя");
    QSet<QChar> lettersUsed;
    int bang = 0, semicolon = 0, markTwins = 0, spaced = 0, spacedTwins = 0, latin = 0, findable = 0;
    int comma = 0, stop = 0, hyphen = 0;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        const QByteArray entry = (key + " = " + value).toUtf8();
        QVERIFY2(key.size() >= 1 && key.size() <= 15, entry);
        QVERIFY2(!value.isEmpty() && !value.contains(' ') && !value.contains('\'') && !value.startsWith('$')
                     && !value.contains('&'),
                 entry);
        findable += PLUtils::stripToWordNonLatin(key).toLower() == key;
        comma += value.contains(',');
        stop += value.contains('.');
        hyphen += value.contains('-') && key != QStringLiteral("–");
        if (key == QStringLiteral("–")) {
            QCOMPARE(value, QStringLiteral("-"));
            continue;
        }
        QString bare = key;
        if (key.endsWith('!') || key.endsWith(';')) {
            QVERIFY2(value.endsWith(key.back()), entry);
            (key.endsWith('!') ? bang : semicolon)++;
            bare.chop(1);
            markTwins += map.contains(bare);
        } else if (key.contains(nbsp)) {
            ++spaced;
            bare.remove(nbsp);
            spacedTwins += map.contains(bare);
        }
        if (key.contains('a') || key.contains('o')) {
            ++latin;
            const QString cyrillic = QString(key).replace('a', u'а').replace('o', u'о');
            QVERIFY2(map.contains(cyrillic) && map.value(cyrillic) != value, entry);
            bare = cyrillic;
        }
        for (QChar c : bare) {
            QVERIFY2(letters.contains(c), entry);
            lettersUsed.insert(c);
        }
    }
    QCOMPARE(bang, 7);
    QCOMPARE(semicolon, 10);
    QCOMPARE(markTwins, 10);
    QCOMPARE(spaced, 9);
    QCOMPARE(spacedTwins, 4);
    QCOMPARE(latin, 3);
    QVERIFY(map.contains(QStringLiteral("a")));
    QCOMPARE(findable, 742);
    QCOMPARE(lettersUsed.size(), letters.size());
    QCOMPARE(comma, 1);
    QCOMPARE(stop, 1);
    QCOMPARE(hyphen, 1);
}

// Both lookups (the word button lower-cases before stripping, one-player
// Scramble after) find the same entry, or none.
void GlossTablesTest::russianLookups_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("gloss"); // empty: no entry

    QTest::newRow("capital first letter") << QStringLiteral("Барабан") << QStringLiteral("drum");
    QTest::newRow("comma and full stop go") << QStringLiteral("барабан.,") << QStringLiteral("drum");
    QTest::newRow("'!' finds the entry without it") << QStringLiteral("Стой!") << QStringLiteral("Stop");
    QTest::newRow("';' finds the entry without it") << QStringLiteral("царь;") << QStringLiteral("king");
    QTest::newRow("'!' with no entry without it") << QStringLiteral("Ура!") << QString();
    QTest::newRow("joined words run together") << QStringLiteral("не знаю куда,") << QStringLiteral("Iknownotwhere");
    QTest::newRow("hyphenated word") << QStringLiteral("Жил-был") << QStringLiteral("oncelived");
    QTest::newRow("en dash") << QStringLiteral("–") << QStringLiteral("-");
    QTest::newRow("hyphen-minus") << QStringLiteral("-") << QString();
    QTest::newRow("em dash") << QStringLiteral("—") << QString();
    QTest::newRow("guillemet stays") << QStringLiteral("«Стой") << QString();
    QTest::newRow("ellipsis stays") << QStringLiteral("барабан…") << QString();
    QTest::newRow("digit stays") << QStringLiteral("барабан2") << QString();
    QTest::newRow("no-break space kept") << QStringLiteral("в\u00A0лес") << QStringLiteral("intotheforest");
    QTest::newRow("without its no-break space") << QStringLiteral("влес") << QString();
    QTest::newRow("trailing no-break spaces") << QStringLiteral("Царь\u00A0\u00A0\u00A0\u00A0") << QStringLiteral("king");
    QTest::newRow("Latin O in a word") << QStringLiteral("Oн,") << QStringLiteral("He");
    QTest::newRow("Cyrillic twin") << QStringLiteral("Он,") << QStringLiteral("he");
    QTest::newRow("Latin capital A") << QStringLiteral("A") << QStringLiteral("a");
    QTest::newRow("Cyrillic capital А") << QStringLiteral("А") << QStringLiteral("and");
}

void GlossTablesTest::russianLookups()
{
    QFETCH(QString, chunk);
    QFETCH(QString, gloss);
    const GlossMapPtr map = RussianGlossKey().getTXTKey();
    const QString buttonKey = PLUtils::stripToWordNonLatin(chunk.toLower());
    const QString scrambleKey = PLUtils::stripToWordNonLatin(chunk).toLower();
    QCOMPARE(buttonKey, scrambleKey);
    QCOMPARE(map->value(buttonKey), gloss);
    QCOMPARE(map->contains(buttonKey), !gloss.isEmpty());
}

QTEST_GUILESS_MAIN(GlossTablesTest)
#include "tst_glosstables.moc"
