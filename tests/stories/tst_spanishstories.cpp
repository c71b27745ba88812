/*
 * Checks the script that SpanishMovies::getDQ1_BASIC returns: its gaps, headings and phrase marks,
 * the characters and spaces in its texts, and the media names built for it. initTestCase loads the
 * script once into dq, and the other tests read it there without changing it. Indices are 0-based,
 * while failure messages give index + 1. Tests that count chunks go through chunks(), so they
 * share one rule for doubled and outer spaces. Many expected numbers are tied to the present text,
 * so an edit to the story can call for new ones here.
 */
#include "support/fakes.h"
#include "app/parolino.h"
#include "glossary/plutils.h"
#include "stories/movies.h"

#include <QRegularExpression>
#include <QTest>

using namespace parolino;

namespace {

// Positions that hold no line: 626 on its own, then ten in a row from 660 to 669. They are kept
// because audio numbers follow the index.
const QList<int> kEmpty = {626, 660, 661, 662, 663, 664, 665, 666, 667, 668, 669};
// The one record whose English text joins words with underscores.
const int kJoinedLine = 219;
const int kLeadingSpaceLine = 476;

// The word chunks that the Scramble screens make of a target text.
QStringList chunks(QString text)
{
    // One pass turns a pair of spaces into one, so three spaces would leave two; textConventions()
    // rules out such runs.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Empty parts are kept, so a trailing space shows up as a blank last chunk: "a b " gives "a",
    // "b" and "".
    return text.split(QLatin1Char(' '));
}

// Counts the chunks with a word character, so blanks and a lone dash add nothing: "uno – dos" has
// three chunks but two words. Without the Unicode option \w matches ASCII, so an accented word
// counts through its plain letters.
int wordChunks(const QString &text)
{
    int n = 0;
    for (const QString &chunk : chunks(text))
        n += chunk.contains(QRegularExpression(QStringLiteral("\\w")));
    return n;
}

} // namespace

class SpanishStoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positionsAndRecords();
    void getterBuildsANewScriptOnEveryCall();
    void chapterHeadings_data();
    void chapterHeadings();
    void phraseBars_data();
    void phraseBars();
    void textConventions();
    void pairedMarks();
    void spaces();
    void scrambleChunks();
    void textRunsOnAcrossTheGaps();
    void lookupKeysOfMarkChunks();
    void mediaNames();

private:
    // Shared by the tests; one that has to edit the script works on a copy, as the getter test
    // does.
    StoryScriptPtr dq;
};

void SpanishStoriesTest::initTestCase()
{
    dq = SpanishMovies::getDQ1_BASIC();
    // A failure here makes Qt Test skip the remaining functions, so they can use fixed indices up
    // to 673 without a range check.
    QCOMPARE(dq->size(), 674);
}

void SpanishStoriesTest::positionsAndRecords()
{
    QList<int> empty;
    for (int i = 0; i < dq->size(); ++i) {
        const MovieLine &line = dq->at(i);
        if (line.isEmptyPosition()) {
            empty << i;
            continue;
        }
        const QByteArray where = "line " + QByteArray::number(i + 1);
        QVERIFY2(!line.nativeText.isEmpty() && !line.targetText.isEmpty(), where);
        QVERIFY2(!line.validScene, where);
        // An unset override compares unequal to 1, so a record without one fails here too.
        QVERIFY2(line.imageOverride == 1, where);
    }
    // Comparing the positions, not just their number, also catches a gap that moved. The 674
    // positions less these 11 leave 663 records.
    QCOMPARE(empty, kEmpty);
    QCOMPARE(dq->size() - empty.size(), 663);
}

void SpanishStoriesTest::getterBuildsANewScriptOnEveryCall()
{
    const StoryScriptPtr other = SpanishMovies::getDQ1_BASIC();
    QVERIFY(other.get() != dq.get());
    // The edit goes to a copy, so *other and *dq must still agree afterwards. The last check shows
    // that equality does look at targetText.
    StoryScript changed = *other;
    changed[0].targetText = QStringLiteral("cambiado");
    QCOMPARE(*other, *dq);
    QVERIFY(changed != *dq);
}

void SpanishStoriesTest::chapterHeadings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    // True where text follows the number, as in "Chapter Two: ..."; the last six rows are a number
    // alone.
    QTest::addColumn<bool>("titled");
    const QList<std::tuple<int, const char *, const char *, bool>> rows = {
        {35, "Two", "dos", true},          {92, "Three", "tres", true},
        {155, "Four", "cuatro", true},     {245, "Five", "cinco", true},
        {284, "Six", "seis", true},        {308, "Seven", "siete", true},
        {349, "Eight", "ocho", true},      {402, "Nine", "nueve", true},
        {418, "Ten", "diez", true},        {454, "Eleven", "once", false},
        {471, "Twelve", "doce", false},    {517, "Thirteen", "trece", false},
        {553, "Fourteen", "catorce", false}, {586, "Fifteen", "quince", false},
        {627, "Sixteen", "dieciséis", false},
    };
    for (const auto &[index, en, es, titled] : rows)
        QTest::addRow("%d", index) << index << QStringLiteral("Chapter ") + QLatin1String(en)
                                   << QStringLiteral("Capítulo ") + QString::fromUtf8(es) << titled;
}

void SpanishStoriesTest::chapterHeadings()
{
    QFETCH(int, index);
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(bool, titled);
    const MovieLine &line = dq->at(index);
    if (titled) {
        QVERIFY2(line.nativeText.startsWith(english + QStringLiteral(": ")), qPrintable(line.nativeText));
        QVERIFY2(line.targetText.startsWith(spanish + QStringLiteral(": ")), qPrintable(line.targetText));
    } else {
        QCOMPARE(line.nativeText, english);
        QCOMPARE(line.targetText, spanish);
    }
    // No other line looks like a heading; the story opens without one.
    int headings = 0;
    // A match in either language counts, so a stray heading in one text alone still raises the
    // total above 15.
    for (const MovieLine &other : *dq)
        headings += other.nativeText.startsWith(QStringLiteral("Chapter "))
                    || other.targetText.startsWith(QStringLiteral("Capítulo "));
    QCOMPARE(headings, 15);
}

void SpanishStoriesTest::phraseBars_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("closing"); // what follows the closing bar
    QTest::addColumn<bool>("opensText");
    const QList<std::tuple<int, int, const char *, bool>> rows = {
        {219, 3, "mark", false},  {302, 2, "space", false}, {317, 4, "mark", false},
        {360, 3, "space", false}, {374, 5, "mark", false},  {459, 2, "mark", false},
        {467, 3, "space", true},  {470, 4, "mark", false},  {483, 3, "end", false},
        {490, 2, "space", false}, {493, 5, "mark", false},  {523, 3, "space", false},
        {529, 4, "mark", false},  {533, 2, "mark", false},  {580, 3, "space", false},
    };
    for (const auto &[index, words, closing, opens] : rows)
        QTest::addRow("%d", index) << index << words << QString::fromLatin1(closing) << opens;
}

void SpanishStoriesTest::phraseBars()
{
    QFETCH(int, index);
    QFETCH(int, words);
    QFETCH(QString, closing);
    QFETCH(bool, opensText);
    const QString text = dq->at(index).targetText;
    // Two bars guarantee that both searches below succeed at different places, which keeps the
    // index arithmetic in range.
    QCOMPARE(text.count(QLatin1Char('|')), 2);
    const qsizetype open = text.indexOf(QLatin1Char('|'));
    const qsizetype close = text.lastIndexOf(QLatin1Char('|'));
    QCOMPARE(open == 0, opensText);
    if (!opensText)
        QCOMPARE(text.at(open - 1), QLatin1Char(' '));
    // With bars at 4 and 12 this takes 7 characters from 5 on, leaving out both bars.
    const QString phrase = text.mid(open + 1, close - open - 1);
    // Letters at both ends mean that spaces and punctuation stand outside the bars, so the split
    // below has no blank first or last part.
    QVERIFY2(phrase.front().isLetter() && phrase.back().isLetter(), qPrintable(phrase));
    QCOMPARE(phrase.split(QLatin1Char(' ')).size(), words);
    // The end of the text is tested first because at(close + 1) would be out of range there.
    const QString after = close + 1 == text.size() ? QStringLiteral("end")
                          : text.at(close + 1) == QLatin1Char(' ') ? QStringLiteral("space")
                          : text.at(close + 1).isPunct()           ? QStringLiteral("mark")
                                                                   : QStringLiteral("a letter");
    QCOMPARE(after, closing);
    // The bars stay on the phrase's first and last chunks and drop out of their keys.
    const QStringList barred = chunks(text).filter(QStringLiteral("|"));
    // The phrases in the table have at least two words, so the two bars land on different chunks.
    QCOMPARE(barred.size(), 2);
    QVERIFY(barred.first().startsWith(QLatin1Char('|')));
    for (const QString &chunk : barred)
        QVERIFY(!PLUtils::stripToWord(chunk).contains(QLatin1Char('|')));
}

void SpanishStoriesTest::textConventions()
{
    // Refused in both languages: markup signs, square brackets, digits, tabs, line breaks,
    // no-break spaces, guillemets and three spaces in a row. Two spaces are allowed and counted in
    // spaces().
    static const QRegularExpression forbidden(QStringLiteral("[<>&\\[\\]\\d\\t\\n\\r\\x{00A0}«»]|   "));
    // Marks that only one of the two languages uses.
    static const QRegularExpression notInSpanish(QStringLiteral("['\\x{2019}\\x{00B4}\\x{2018}\"_-]"));
    static const QRegularExpression notInEnglish(QStringLiteral("[|\\x{2013}\\x{00A1}]"));
    QSet<QString> natives, targets;
    int joined = 0;
    for (int i = 0; i < dq->size(); ++i) {
        const MovieLine &line = dq->at(i);
        // Without this skip the empty texts would fail the duplicate check below.
        if (line.isEmptyPosition())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        QVERIFY2(!natives.contains(line.nativeText), qPrintable(where + line.nativeText));
        QVERIFY2(!targets.contains(line.targetText), qPrintable(where + line.targetText));
        QVERIFY2(line.nativeText != line.targetText, qPrintable(where));
        natives.insert(line.nativeText);
        targets.insert(line.targetText);
        QVERIFY2(line.nativeText.size() >= 14 && line.nativeText.size() <= 95, qPrintable(where + line.nativeText));
        QVERIFY2(line.targetText.size() >= 13 && line.targetText.size() <= 102, qPrintable(where + line.targetText));
        for (const QString &text : {line.nativeText, line.targetText})
            QVERIFY2(!text.contains(forbidden), qPrintable(where + text));
        QVERIFY2(!line.targetText.contains(notInSpanish), qPrintable(where + line.targetText));
        QVERIFY2(!line.nativeText.contains(notInEnglish), qPrintable(where + line.nativeText));
        // The lookup key's stripping removes marks only, never part of a word.
        static const QString strippedMarks = QStringLiteral(",.\u201c\u201d!:?\u00bf|;\u00a1()\u2013");
        for (const QChar c : line.targetText)
            QVERIFY2(PLUtils::isLatinLetterClass(c) || strippedMarks.contains(c), qPrintable(where + c));
        // Two underscores in one chunk, as in "a_b_c", join three words. The index check catches a
        // second such record, and the total after the loop catches the loss of this one.
        if (line.nativeText.contains(QLatin1Char('_'))) {
            QCOMPARE(i, kJoinedLine);
            ++joined;
            const QStringList joinedChunks = line.nativeText.split(QLatin1Char(' ')).filter(QStringLiteral("_"));
            QCOMPARE(joinedChunks.size(), 1);
            QCOMPARE(joinedChunks.first().count(QLatin1Char('_')), 2);
        }
    }
    QCOMPARE(joined, 1);
}

void SpanishStoriesTest::pairedMarks()
{
    // Lone dashes and parentheses stand in the same records in both languages.
    QList<int> dashes, parentheses;
    for (int i = 0; i < dq->size(); ++i) {
        const MovieLine &line = dq->at(i);
        const bool enDash = line.targetText.contains(QChar(0x2013));
        // Comparing the two flags checks both directions, so a dash without its partner in the
        // other language fails. A hyphen inside an English word has no spaces around it and does
        // not count.
        QCOMPARE(line.nativeText.contains(QStringLiteral(" - ")), enDash);
        if (enDash) {
            QCOMPARE(line.targetText.count(QChar(0x2013)), 1);
            QVERIFY(line.targetText.contains(QStringLiteral(" \u2013 ")));
            dashes << i;
        }
        const bool paren = line.targetText.contains(QLatin1Char('('));
        QCOMPARE(line.nativeText.contains(QLatin1Char('(')), paren);
        if (paren) {
            for (const QString &text : {line.nativeText, line.targetText}) {
                QCOMPARE(text.count(QLatin1Char('(')), 1);
                QCOMPARE(text.count(QLatin1Char(')')), 1);
                QVERIFY(text.indexOf(QLatin1Char('(')) < text.indexOf(QLatin1Char(')')));
            }
            parentheses << i;
        }
    }
    QCOMPARE(dashes.size(), 2);
    QCOMPARE(parentheses.size(), 2);
}

void SpanishStoriesTest::spaces()
{
    int trailing = 0, doubled = 0;
    for (int i = 0; i < dq->size(); ++i) {
        const QString &target = dq->at(i).targetText;
        // Requires the space at that one index and forbids it elsewhere; empty positions pass
        // because their text starts with nothing.
        QCOMPARE(target.startsWith(QLatin1Char(' ')), i == kLeadingSpaceLine);
        if (target.endsWith(QLatin1Char(' '))) {
            ++trailing;
            QCOMPARE(chunks(target).last(), QString());
            // The blank last chunk is part of this size.
            QVERIFY(chunks(target).size() >= 6 && chunks(target).size() <= 17);
        }
        if (target.contains(QStringLiteral("  "))) {
            ++doubled;
            // A plain split yields one extra part per doubled space: "a  b" gives three parts
            // against two chunks. A difference of one therefore means a single doubled space.
            QCOMPARE(target.split(QLatin1Char(' ')).size(), chunks(target).size() + 1);
        }
    }
    QCOMPARE(chunks(dq->at(kLeadingSpaceLine).targetText).first(), QString());
    QCOMPARE(trailing, 18);
    QCOMPARE(doubled, 9);
}

void SpanishStoriesTest::scrambleChunks()
{
    int longest = 0, atLongest = 0;
    QList<int> twoChunkLines;
    for (int i = 0; i < dq->size(); ++i) {
        const MovieLine &line = dq->at(i);
        if (line.isEmptyPosition())
            continue;
        QVERIFY2(line.targetText.split(QLatin1Char(' ')).size() >= 2, qPrintable(line.targetText));
        const QStringList parts = chunks(line.targetText);
        // Leaves out the first and last chunk, which outer spaces may make blank.
        for (int c = 1; c + 1 < parts.size(); ++c)
            QVERIFY2(!parts[c].isEmpty(), qPrintable(line.targetText));
        const int n = int(parts.size());
        // A new maximum clears the tally before the current record is added: sizes 5, 7, 7 end
        // with longest 7 and a tally of 2.
        if (n > longest)
            longest = n, atLongest = 0;
        atLongest += n == longest;
        if (wordChunks(line.targetText) == 2)
            twoChunkLines << i;
    }
    QCOMPARE(longest, 19);
    QCOMPARE(atLongest, 1);
    QCOMPARE(twoChunkLines, (QList<int>{454, 471, 517, 553, 586, 627})); // the headings of a number only
}

void SpanishStoriesTest::textRunsOnAcrossTheGaps()
{
    // The single gap ends a chapter; the run of ten falls inside a sentence.
    const QString beforeHeading = dq->at(625).targetText.trimmed();
    QVERIFY(QStringLiteral(".!?\u201d").contains(beforeHeading.back()));
    QVERIFY(dq->at(627).targetText.startsWith(QStringLiteral("Capítulo")));
    const QString beforeRun = dq->at(659).targetText.trimmed();
    QVERIFY2(!QStringLiteral(".!?\u201d").contains(beforeRun.back()), qPrintable(beforeRun));
    QVERIFY(dq->at(670).targetText.front().isLower());
    QVERIFY(dq->at(670).nativeText.front().isLower());
}

void SpanishStoriesTest::lookupKeysOfMarkChunks()
{
    int dashChunks = 0, blankChunks = 0;
    for (const MovieLine &line : *dq) {
        if (line.isEmptyPosition())
            continue;
        for (const QString &chunk : chunks(line.targetText)) {
            if (chunk == QStringLiteral("\u2013"))
                ++dashChunks;
            if (chunk.isEmpty())
                ++blankChunks;
            // Blank chunks and lone dashes must reduce to an empty key, while the other chunks
            // must keep something to look up.
            if (chunk.isEmpty() || chunk == QStringLiteral("\u2013"))
                QCOMPARE(PLUtils::stripToWord(chunk).toLower(), QString());
            else
                QVERIFY2(!PLUtils::stripToWord(chunk).isEmpty(), qPrintable(chunk));
        }
    }
    QCOMPARE(dashChunks, 2);
    QCOMPARE(blankChunks, 19); // 18 trailing, 1 leading
}

void SpanishStoriesTest::mediaNames()
{
    // Declared before app so that it is destroyed after it; platform() hands out pointers into
    // this object.
    test::TestPlatform p;
    Parolino app(p.platform());
    app.addZeroesToAudio = true;
    const auto audio = [&](int index) {
        return SpanishMovies::DQ_AUDIO + app.lineNumToStringAndAddZeroesIfNeeded(index) + QStringLiteral(".mp3");
    };
    QCOMPARE(audio(0), QStringLiteral("./snd/dq/001.mp3"));
    // The number is the index plus one, padded to three digits. Gaps keep their number: 625 gives
    // 626 and 627 gives 628, so 627 goes unused.
    QCOMPARE(audio(625), QStringLiteral("./snd/dq/626.mp3"));
    QCOMPARE(audio(627), QStringLiteral("./snd/dq/628.mp3"));
    QCOMPARE(audio(670), QStringLiteral("./snd/dq/671.mp3"));
    QCOMPARE(audio(673), QStringLiteral("./snd/dq/674.mp3"));
    for (const MovieLine &line : *dq) {
        // The override is dereferenced below, so positions without a line are skipped.
        if (!line.isEmptyPosition())
            QCOMPARE(SpanishMovies::DQ_IMAGE + QString::number(*line.imageOverride) + QStringLiteral(".jpg"),
                     QStringLiteral("./img/dq/1.jpg"));
    }
}

QTEST_GUILESS_MAIN(SpanishStoriesTest)
#include "tst_spanishstories.moc"
