/*
 * Checks the Spanish gloss table in three ways: sample chunks looked up row by row, a walk over
 * the whole table that holds its keys and values to a fixed form, and a run through a full script
 * to see that no chunk lacks a key. The tests read the map from SpanishGlossKey and do not change
 * it. A chunk becomes a key by PLUtils::stripToWord plus lower-casing, so the table has to hold
 * its keys in just that form. A value is a gloss, a dash, or a $ link to another key.
 */
#include "glossary/glosstables.h"
#include "stories/movies.h"

#include <QTest>

using namespace parolino;

// The Spanish gloss table: its special entries, the form of its keys and
// values, and the chunks of the Spanish scripts that it glosses.
class SpanishGlossTest : public QObject
{
    Q_OBJECT

private slots:
    void spanishLookups_data();
    void spanishLookups();
    void spanishTableHasItsForm();
    void spanishGlossesEveryChunkOfPercyJackson();
};

void SpanishGlossTest::spanishLookups_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("gloss");
    QTest::newRow("inverted question mark") << QStringLiteral("¿") << "-";
    QTest::newRow("en dash") << QStringLiteral("–") << "-";
    QTest::newRow("number") << "14," << "-";
    QTest::newRow("bar") << "|" << "-";
    QTest::newRow("lone apostrophe") << "'" << "&#39;";
    QTest::newRow("apostrophe key") << "'Hola" << "&#39;hello";
    QTest::newRow("marks around a word") << QStringLiteral("¡Despierta!") << "wakeup";
    QTest::newRow("capital accented letter kept") << QStringLiteral("¿Dónde?") << "where";
    QTest::newRow("first link") << "levantando." << "$levantarse";
    QTest::newRow("second link") << QStringLiteral("Levantó") << "$levantarse";
    QTest::newRow("infinitive of the links") << "levantarse" << "get up";
    QTest::newRow("proper name") << "Percy," << "-";
    QTest::newRow("title") << "maese" << "-";
    QTest::newRow("phrase with an apostrophe") << "vamos" << "let&#39;sgo";
    QTest::newRow("unclosed quote") << "llamado" << "&quot;called";
    QTest::newRow("abbreviation") << QStringLiteral("doña") << "Mrs.";
    QTest::newRow("word with w") << QStringLiteral("sándwich") << "sandwich";
    // A null gloss marks a chunk that must have no key; the test tells it apart with isNull() and
    // then expects contains() to be false.
    QTest::newRow("diaeresis dropped, no key") << QStringLiteral("vergüenza") << QString();
    QTest::newRow("hyphenated chunk runs together, no key") << "buenas-noches" << QString();
}

// The word button lower-cases before stripping, Scramble after: both find
// the same entry for these chunks.
void SpanishGlossTest::spanishLookups()
{
    QFETCH(QString, chunk);
    QFETCH(QString, gloss);
    const GlossMapPtr map = SpanishGlossKey().getTXTKey();
    const QString key = PLUtils::stripToWord(chunk.toLower());
    QCOMPARE(PLUtils::stripToWord(chunk).toLower(), key);
    QCOMPARE(map->contains(key), !gloss.isNull());
    QCOMPARE(map->value(key), gloss.isNull() ? QString() : gloss);
}

void SpanishGlossTest::spanishTableHasItsForm()
{
    // The table object is kept in a variable because the last check calls getIMGKey() on it a
    // second time and expects the very same map object.
    SpanishGlossKey table;
    const GlossMapPtr map = table.getTXTKey();
    QVERIFY2(map->size() >= 1900 && map->size() <= 2100, qPrintable(QString::number(map->size())));
    const QString keyLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíñóú");
    QString seen;
    int dashes = 0, links = 0, apostropheValues = 0, spaced = 0, quotes = 0, apostropheKeys = 0, longest = 0;
    for (auto it = map->begin(); it != map->end(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        const QByteArray where = (key + " = " + value).toUtf8();
        longest = std::max(longest, int(key.size()));
        for (QChar c : key) {
            QVERIFY2(keyLetters.contains(c) || c == QLatin1Char('\''), where);
            if (!seen.contains(c))
                seen += c;
        }
        // Lookups strip the chunk first, so a key that stripping would change could never be
        // found.
        QCOMPARE(PLUtils::stripToWord(key), key);
        if (key.startsWith(QLatin1Char('\''))) {
            ++apostropheKeys;
            QVERIFY2(value.startsWith(QLatin1String("&#39;")), where);
        }
        QVERIFY2(value.size() >= 1 && value.size() <= 17, where);
        dashes += value == QLatin1String("-");
        apostropheValues += value.contains(QLatin1String("&#39;"));
        spaced += value.contains(QLatin1Char(' '));
        quotes += value.startsWith(QLatin1String("&quot;"));
        // A link is resolved in one step: "$levantarse" loses its $ and leads to the key
        // "levantarse", whose gloss "get up" has the two words asked for. A target that is itself
        // a link fails the test.
        if (value.startsWith(QLatin1Char('$'))) {
            ++links;
            const QString target = value.mid(1);
            QVERIFY2(map->contains(target) && !map->value(target).startsWith(QLatin1Char('$')), where);
            QCOMPARE(map->value(target).split(QLatin1Char(' ')).size(), 2);
        }
    }
    QCOMPARE(longest, 15);
    for (QChar c : keyLetters)
        QVERIFY2(seen.contains(c), qPrintable(QString(c)));
    QCOMPARE(map->value(QString()), QStringLiteral("-"));
    QCOMPARE(map->value(QStringLiteral("'")), QStringLiteral("&#39;"));
    // The lone apostrophe is one of these five, since it also starts with an apostrophe. The five
    // values all begin with the escaped apostrophe, so two of the seven counted in
    // apostropheValues belong to other keys, such as "vamos".
    QCOMPARE(apostropheKeys, 5);
    QCOMPARE(dashes, 9);
    QCOMPARE(links, 2);
    QCOMPARE(apostropheValues, 7);
    QCOMPARE(spaced, 6);
    QCOMPARE(quotes, 1);

    const GlossMapPtr pictures = table.getIMGKey();
    QCOMPARE(pictures->size(), 1);
    const QString noun = pictures->begin().key();
    QCOMPARE(noun.size(), 5);
    QCOMPARE(pictures->begin().value(), noun + ".jpg");
    QCOMPARE(table.getIMGKey().get(), pictures.get());
}

void SpanishGlossTest::spanishGlossesEveryChunkOfPercyJackson()
{
    const GlossMapPtr map = SpanishGlossKey().getTXTKey();
    const StoryScriptPtr script = SpanishMovies::getPercyJackson();
    // An empty script would otherwise pass, because the loops below would have nothing to look up.
    QVERIFY(!script->isEmpty());
    for (const MovieLine &line : *script)
        for (const QString &chunk : QString(line.targetText).replace(QStringLiteral("  "), QStringLiteral(" ")).split(' '))
            QVERIFY2(map->contains(PLUtils::stripToWord(chunk).toLower()), qPrintable(chunk));
}

QTEST_GUILESS_MAIN(SpanishGlossTest)
#include "tst_spanishgloss.moc"
