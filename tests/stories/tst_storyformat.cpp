/*
 * Pins down the tab-separated story format that parseStory reads and the two copying conversions,
 * SpanishMovies::nlToSpaces and decode. Parser tests feed literal bytes and inspect the lines and
 * errors that come back together in a ParseResult. The conversion tests build small scripts in
 * memory and check the new script as well as the untouched source. Two kinds of line break are
 * involved: a backslash followed by n, which the parser decodes, and a double bar, which the
 * conversions replace.
 */
#include "stories/movies.h"
#include "stories/storyformat.h"

#include <QTest>

using namespace parolino;

class StoryFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesRecords();
    void parsesEmptyPositions();
    void refusesMalformedRecords_data();
    void refusesMalformedRecords();
    void gettersBuildANewScriptOnEveryCall();
    void missingStoryGivesAnEmptyScript();
    void decodesLineFeeds_data();
    void decodesLineFeeds();
    void lineBreakMarkers_data();
    void lineBreakMarkers();
    void copiesAreNewThreeFieldRecords();
};

void StoryFormatTest::parsesRecords()
{
    // The columns are native text, target text, valid-scene flag and image override. The last may
    // be empty, but its tab must be there. The final line feed ends the third record and does not
    // start a fourth.
    const QByteArray data = "The <font color='#333399'>old</font> man\tLe vieil homme\t0\t-1\n"
                            "[he said]\t« Bon. »\t1\t\n"
                            "picture\timage\t0\t7\n";
    const ParseResult r = parseStory(data);
    QVERIFY(r.errors.isEmpty());
    QCOMPARE(r.lines.size(), 3);
    QCOMPARE(r.lines[0].nativeText, QStringLiteral("The <font color='#333399'>old</font> man"));
    QCOMPARE(r.lines[0].targetText, QStringLiteral("Le vieil homme"));
    QCOMPARE(r.lines[0].imageOverride, std::optional<int>(-1));
    QVERIFY(r.lines[1].validScene);
    // An empty column leaves the override unset, which differs from the explicit -1 of the first
    // record.
    QVERIFY(!r.lines[1].imageOverride);
    QCOMPARE(r.lines[2].at(3).toInt(), 7);
    QCOMPARE(r.lines[1].at(1).toString(), QStringLiteral("« Bon. »"));
    QVERIFY(!r.lines[1].at(3).isValid());
}

void StoryFormatTest::parsesEmptyPositions()
{
    // A blank line between records becomes a position without text, so later records keep their
    // index: "four" stands on the fourth line and lands at index 3.
    const QByteArray data = "one\tuno\t0\t1\n"
                            "\n"
                            "\n"
                            "four\tcuatro\t0\t1\n";
    const ParseResult r = parseStory(data);
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
    QCOMPARE(r.lines.size(), 4);
    QCOMPARE(r.lines[0].isEmptyPosition(), false);
    QVERIFY(r.lines[1].isEmptyPosition() && r.lines[2].isEmptyPosition());
    QVERIFY(r.lines[1].nativeText.isEmpty() && r.lines[1].targetText.isEmpty());
    QCOMPARE(r.lines[3].targetText, QStringLiteral("cuatro"));
    QCOMPARE(r.lines[3].isEmptyPosition(), false);
}

void StoryFormatTest::refusesMalformedRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    // Expected start of the first error message; line numbers in messages count from 1.
    QTest::addColumn<QString>("error");
    QTest::newRow("three columns") << QByteArray("a\tb\t0\n") << "line 1: expected 4";
    QTest::newRow("five columns") << QByteArray("a\tb\t0\t-1\tx\n") << "line 1: expected 4";
    QTest::newRow("empty native") << QByteArray("ok\tbien\t0\t-1\n\tb\t0\t-1\n") << "line 2: empty text";
    QTest::newRow("empty target") << QByteArray("ok\t\t0\t-1\n") << "line 1: empty text";
    // The tabs make this a record with empty texts, not an empty position, which has to be a
    // wholly blank line.
    QTest::newRow("both texts empty with columns") << QByteArray("\t\t0\t1\n") << "line 1: empty text";
    // Empty positions are accepted between records but not at either end of the data.
    QTest::newRow("blank row first") << QByteArray("\nok\tbien\t0\t-1\n") << "line 1: empty position";
    QTest::newRow("blank row last") << QByteArray("ok\tbien\t0\t-1\n\n") << "line 2: empty position";
    // A line with one space is not blank; it is read as a record with a single column.
    QTest::newRow("spaces are not an empty position") << QByteArray("ok\tbien\t0\t-1\n \nb\tc\t0\t1\n")
                                                      << "line 2: expected 4";
    QTest::newRow("bad flag") << QByteArray("a\tb\tno\t-1\n") << "line 1: valid-scene";
    QTest::newRow("bad override") << QByteArray("a\tb\t0\tx1\n") << "line 1: image override";
    // The bytes 0xff and 0xfe cannot occur in UTF-8.
    QTest::newRow("bad utf-8") << QByteArray("a\t\xff\xfe\t0\t-1\n") << "line 1: not valid UTF-8";
}

void StoryFormatTest::refusesMalformedRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    const ParseResult r = parseStory(data);
    QVERIFY(!r.errors.isEmpty());
    // Comparing the start alone leaves the rest of the wording, and further errors, open.
    QVERIFY2(r.errors.first().startsWith(error), qPrintable(r.errors.first()));
}

void StoryFormatTest::gettersBuildANewScriptOnEveryCall()
{
    // Both scripts are held at once, so the second cannot reuse the address of a freed first one.
    const StoryScriptPtr a = FrenchMovies::getSnipe();
    const StoryScriptPtr b = FrenchMovies::getSnipe();
    QVERIFY(a.get() != b.get());
    QCOMPARE(*a, *b);
}

void StoryFormatTest::missingStoryGivesAnEmptyScript()
{
    // The result is dereferenced, so a missing resource must still give a script object, with no
    // lines in it.
    QVERIFY(loadScript(QStringLiteral(":/content/stories/none.tsv"))->isEmpty());
}

void StoryFormatTest::decodesLineFeeds_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // The doubled backslash puts two characters, a backslash and an n, into the field; a real line
    // feed would end the record.
    QTest::newRow("one line feed") << QByteArray("un\\ndeux") << QStringLiteral("un\ndeux") << false;
    QTest::newRow("two in a row") << QByteArray("a\\n\\nb") << QStringLiteral("a\n\nb") << false;
    QTest::newRow("escape at both ends") << QByteArray("\\nmid\\n") << QStringLiteral("\nmid\n") << false;
    QTest::newRow("letter n alone stays") << QByteArray("non") << QStringLiteral("non") << false;
    QTest::newRow("other escape") << QByteArray("a\\tb") << QString() << true;
    QTest::newRow("trailing backslash") << QByteArray("ab\\") << QString() << true;
}

void StoryFormatTest::decodesLineFeeds()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    // The same field fills both text columns, so one call covers both, and a bad escape is
    // reported twice.
    const ParseResult r = parseStory(field + "\t" + field + "\t0\t\n");
    // A record with a bad escape is still kept in lines, so a caller has to look at errors to
    // notice it.
    QCOMPARE(r.lines.size(), 1);
    if (refused) {
        QCOMPARE(r.errors.size(), 2);
        QVERIFY2(r.errors.first().startsWith(QLatin1String("line 1: a backslash")), qPrintable(r.errors.first()));
        return;
    }
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
    QCOMPARE(r.lines[0].nativeText, text);
    QCOMPARE(r.lines[0].targetText, text);
}

void StoryFormatTest::lineBreakMarkers_data()
{
    QTest::addColumn<QString>("written");
    // Result of nlToSpaces: a marker becomes a space, and spaces at either end of the result are
    // dropped.
    QTest::addColumn<QString>("spaces");
    // Result of decode: a marker becomes a line feed, and outer spaces stay.
    QTest::addColumn<QString>("feeds");
    QTest::newRow("two words") << "uno||dos" << "uno dos" << "uno\ndos";
    // The space already there is kept beside the one from the marker, so inner spaces are not
    // merged.
    QTest::newRow("marker then space") << "uno|| dos" << "uno  dos" << "uno\n dos";
    QTest::newRow("leading space") << " uno||dos" << "uno dos" << " uno\ndos";
    // Markers are matched from the left: the first two bars form one and the third stays as text.
    QTest::newRow("three bars") << "uno|||dos" << "uno |dos" << "uno\n|dos";
    QTest::newRow("four bars") << "a||||b" << "a  b" << "a\n\nb";
    // The marker first turns into a trailing space, which the trimming then removes, while decode
    // keeps its line feed.
    QTest::newRow("marker at the end") << "uno||" << "uno" << "uno\n";
    QTest::newRow("plain text") << "¿Qué pasa?" << "¿Qué pasa?" << "¿Qué pasa?";
}

void StoryFormatTest::lineBreakMarkers()
{
    QFETCH(QString, written);
    QFETCH(QString, spaces);
    QFETCH(QString, feeds);
    const StoryScript script = {MovieLine{written, written, true, std::nullopt}};
    const StoryScriptPtr bySpaces = SpanishMovies::nlToSpaces(script);
    const StoryScriptPtr byFeeds = SpanishMovies::decode(script);
    QCOMPARE(bySpaces->at(0).nativeText, spaces);
    QCOMPARE(bySpaces->at(0).targetText, spaces);
    QCOMPARE(byFeeds->at(0).nativeText, feeds);
    QCOMPARE(byFeeds->at(0).targetText, feeds);
    // Both conversions take the script as input and must leave its bars in place.
    QCOMPARE(script.at(0).targetText, written);
}

void StoryFormatTest::copiesAreNewThreeFieldRecords()
{
    // The records differ in scene flag, in override and in which text has the marker, so a
    // conversion that mixes up fields or records shows.
    const StoryScript script = {MovieLine{QStringLiteral("a||b"), QStringLiteral("c"), true, 7},
                                MovieLine{QStringLiteral("d"), QStringLiteral("e||f"), false, std::nullopt}};
    for (const StoryScriptPtr &copy : {SpanishMovies::nlToSpaces(script), SpanishMovies::decode(script)}) {
        QCOMPARE(copy->size(), 2);
        QCOMPARE(copy->at(0).validScene, true);
        QCOMPARE(copy->at(1).validScene, false);
        for (const MovieLine &line : *copy) {
            // The copies lose the override field itself, not just its value, so at(3) is invalid
            // even for the record that had 7.
            QVERIFY(!line.hasOverrideField);
            QVERIFY(!line.imageOverride);
            QVERIFY(!line.at(3).isValid());
        }
    }
    QCOMPARE(script.at(0).imageOverride, std::optional<int>(7));
    QVERIFY(script.at(0).hasOverrideField);
    // Both temporaries live until the end of the expression, so equal addresses would mean a
    // shared script.
    QVERIFY(SpanishMovies::nlToSpaces(script).get() != SpanishMovies::nlToSpaces(script).get());
}

QTEST_GUILESS_MAIN(StoryFormatTest)
#include "tst_storyformat.moc"
