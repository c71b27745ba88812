/*
 * Checks five French stories against a table of line counts, single-chunk lines and longest lines.
 * Three tests run once per table row, with one shared data slot behind them, and cover the
 * records, the chunks and the characters and markup of the texts. Three more stand alone and pin
 * particular facts: the one double space of a long line, the repeated texts of one story and the
 * names of audio files.
 */
#include "support/fakes.h"
#include "support/wordchunks.h"
#include "stories/movies.h"
#include "app/parolino.h"

#include <QRegularExpression>
#include <QTest>

using namespace parolino;

namespace {

// Expected figures for one story, filled by position in the list below. mostChunks must be reached
// by some line, not just respected as a limit.
struct Story {
    const char *name;
    StoryScriptPtr (*getter)();
    int lines;
    QList<int> skipped; // line numbers whose target is one chunk
    int mostChunks;
};

const QList<Story> &stories()
{
    // The Snipe has to stay first, because the test of the longest line compares it with the
    // entries from index 1 on.
    static const QList<Story> list = {
        {"The Snipe", &FrenchMovies::getSnipe, 98, {56}, 14},
        {"A Norman", &FrenchMovies::getANorman, 325, {25, 52, 100, 232}, 10},
        {"At Sea", &FrenchMovies::getAtSea, 276, {217}, 12},
        {"Minuet", &FrenchMovies::getMinute, 251, {93, 207, 217}, 10},
        {"Walter Schnaffs", &FrenchMovies::getWalterSchnaffs, 429, {410}, 13},
    };
    return list;
}

QStringList chunks(const QString &text)
{
    return test::wordChunks(text);
}

// Spans are matched by this exact text. A font tag with another colour or other quotes isn't
// recognised as an opener and is reported as a problem.
const QString kOpen = QStringLiteral("<font color='#333399'>");
const QString kClose = QStringLiteral("</font>");

// Empty when the spans of a native text are well formed, else the reason.
QString spanProblem(const QString &text)
{
    // Position from which the next span is searched; it moves past a closer each time round, so
    // the loop ends.
    qsizetype at = 0;
    int spans = 0;
    for (;;) {
        const qsizetype open = text.indexOf(kOpen, at);
        const qsizetype close = text.indexOf(kClose, at);
        if (open < 0 && close < 0)
            break;
        // A closer with no opener left, or one that comes before the next opener, has nothing to
        // close, as in "a</font> b".
        if (open < 0 || (close >= 0 && close < open))
            return QStringLiteral("closer without opener");
        // An opener may stand at the very start of the text; elsewhere it needs a space before it,
        // so a span can't begin in the middle of a word.
        if (open > 0 && text.at(open - 1) != QLatin1Char(' '))
            return QStringLiteral("opener not after a space");
        const qsizetype end = text.indexOf(kClose, open + kOpen.size());
        if (end < 0)
            return QStringLiteral("opener never closed");
        // A second opener is an error only if it lies before this span's closer; a later one
        // belongs to the next round.
        const qsizetype nested = text.indexOf(kOpen, open + kOpen.size());
        if (nested >= 0 && nested < end)
            return QStringLiteral("nested span");
        // Index of the first character behind the closer, equal to the size when the span ends the
        // text, in which case nothing is left to check.
        const qsizetype after = end + kClose.size();
        if (after < text.size() && !QStringLiteral(" ,.;:?!").contains(text.at(after)))
            return QStringLiteral("closer not before a space, a mark or the end");
        ++spans;
        at = after;
    }
    // With the known tags removed from a copy, any angle bracket or ampersand left over is foreign
    // markup or an entity.
    QString bare = text;
    bare.remove(kOpen).remove(kClose);
    if (bare.contains(QLatin1Char('<')) || bare.contains(QLatin1Char('>')) || bare.contains(QLatin1Char('&')))
        return QStringLiteral("other markup");
    if (spans > 5)
        return QStringLiteral("more than five spans");
    return {};
}

} // namespace

// Qt Test doesn't run slots ending in "_data" as tests, so eachStory_data can be a slot here and
// serve three tests through the inline forwarders.
class FrenchStoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachStory_data();
    void lineCountAndRecords();
    void lineCountAndRecords_data() { eachStory_data(); }
    void chunksAndSkippedLines();
    void chunksAndSkippedLines_data() { eachStory_data(); }
    void textConstraints();
    void textConstraints_data() { eachStory_data(); }
    void theSnipeHoldsTheLongestLineAndItsDoubleSpace();
    void repeatedTextsOfANorman();
    void audioFileNumbers();
};

void FrenchStoriesTest::eachStory_data()
{
    QTest::addColumn<int>("story");
    for (int i = 0; i < stories().size(); ++i)
        QTest::newRow(stories()[i].name) << i;
}

void FrenchStoriesTest::lineCountAndRecords()
{
    QFETCH(int, story);
    const Story &s = stories()[story];
    const StoryScriptPtr script = s.getter();
    QCOMPARE(script->size(), s.lines);
    for (int i = 0; i < script->size(); ++i) {
        const MovieLine &line = script->at(i);
        const QByteArray where = QByteArray(s.name) + " line " + QByteArray::number(i + 1);
        QVERIFY2(!line.nativeText.isEmpty() && !line.targetText.isEmpty(), where);
        QVERIFY2(!line.validScene, where);
        QVERIFY2(line.imageOverride == -1, where);
    }
}

void FrenchStoriesTest::chunksAndSkippedLines()
{
    QFETCH(int, story);
    const Story &s = stories()[story];
    const StoryScriptPtr script = s.getter();
    QList<int> skipped;
    int most = 0;
    for (int i = 0; i < script->size(); ++i) {
        const QString &target = script->at(i).targetText;
        // Decided on the raw text split at single spaces, whereas the longest line is measured on
        // the cleaned chunks.
        if (target.split(QLatin1Char(' ')).size() < 2)
            skipped << i + 1;
        const QStringList parts = chunks(target);
        for (const QString &chunk : parts)
            QVERIFY2(!chunk.isEmpty(), qPrintable(QStringLiteral("%1 line %2: empty chunk").arg(s.name).arg(i + 1)));
        most = std::max(most, int(parts.size()));
        QVERIFY(parts.size() < 21);
    }
    QCOMPARE(skipped, s.skipped);
    QCOMPARE(most, s.mostChunks);
    // The first and the last line must have something to split. s.lines serves as the number of
    // the last line, which holds because lineCountAndRecords checks the count.
    QVERIFY(!skipped.contains(1) && !skipped.contains(s.lines));
}

void FrenchStoriesTest::textConstraints()
{
    QFETCH(int, story);
    const Story &s = stories()[story];
    const StoryScriptPtr script = s.getter();
    QSet<QString> natives, targets;
    for (int i = 0; i < script->size(); ++i) {
        const MovieLine &line = script->at(i);
        const QString where = QStringLiteral("%1 line %2: ").arg(s.name).arg(i + 1);
        for (const QString &text : {line.nativeText, line.targetText}) {
            QVERIFY2(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')), qPrintable(where + text));
            QVERIFY2(!text.contains(QStringLiteral("   ")), qPrintable(where + "three spaces"));
            static const QRegularExpression forbidden(QStringLiteral("[\\t\\n\\r\\x{00A0}]"));
            QVERIFY2(!text.contains(forbidden), qPrintable(where + "tab, break or no-break space"));
        }
        // Markup is confined to the native texts: targets may hold none, natives just the spans
        // that spanProblem accepts.
        QVERIFY2(!line.targetText.contains(QRegularExpression(QStringLiteral("[<>&]"))),
                 qPrintable(where + line.targetText));
        const QString problem = spanProblem(line.nativeText);
        QVERIFY2(problem.isEmpty(), qPrintable(where + problem + ": " + line.nativeText));
    }
    // Must come before last(), which requires a non-empty list.
    QVERIFY(!script->isEmpty());
    QVERIFY(script->last().targetText.contains(QLatin1Char(' ')));
    // Keeps line numbers within the three digits of file names such as 001.mp3.
    QVERIFY(script->size() < 1000);
}

void FrenchStoriesTest::theSnipeHoldsTheLongestLineAndItsDoubleSpace()
{
    const StoryScriptPtr snipe = FrenchMovies::getSnipe();
    QCOMPARE(snipe->size(), 98);
    const QString line52 = snipe->at(51).targetText;
    QCOMPARE(line52.count(QStringLiteral("  ")), 1);
    // A double space yields one empty piece in a plain split, so "a  b" has three pieces but two
    // chunks. With exactly one double space the counts must differ by one.
    QCOMPARE(chunks(line52).size(), line52.split(QLatin1Char(' ')).size() - 1);
    int fourteen = 0;
    for (const MovieLine &line : *snipe)
        fourteen += chunks(line.targetText).size() == 14;
    QCOMPARE(fourteen, 1);
    for (int i = 1; i < stories().size(); ++i) {
        // Kept in a local so that the script outlives the loop over it.
        const StoryScriptPtr other = stories()[i].getter();
        for (const MovieLine &line : *other)
            QVERIFY(chunks(line.targetText).size() < 14);
    }
}

void FrenchStoriesTest::repeatedTextsOfANorman()
{
    const StoryScriptPtr norman = FrenchMovies::getANorman();
    QCOMPARE(norman->size(), 325);
    // Takes line numbers counted from 1. The size check above keeps the highest one used, 317, in
    // range.
    auto at = [&](int number) { return norman->at(number - 1); };
    QCOMPARE(at(139).nativeText, at(137).nativeText);
    QCOMPARE(at(141).nativeText, at(137).nativeText);
    QCOMPARE(at(139).targetText, at(137).targetText);
    QCOMPARE(at(141).targetText, at(137).targetText);
    QCOMPARE(at(317).targetText, at(311).targetText);
    // No other target text repeats in any story.
    for (const Story &s : stories()) {
        QHash<QString, int> seen;
        const StoryScriptPtr script = s.getter();
        for (int i = 0; i < script->size(); ++i) {
            const int number = i + 1;
            const QString &t = script->at(i).targetText;
            if (seen.contains(t)) {
                // The exceptions are tied to the story as well as the line number; the comparisons
                // above fix which earlier lines they repeat.
                const bool allowed = s.getter == &FrenchMovies::getANorman
                                     && ((number == 139 || number == 141) || number == 317);
                QVERIFY2(allowed, qPrintable(QStringLiteral("%1 line %2 repeats line %3").arg(s.name).arg(number).arg(seen[t])));
            } else {
                seen.insert(t, number);
            }
        }
    }
}

void FrenchStoriesTest::audioFileNumbers()
{
    test::TestPlatform p;
    Parolino app(p.platform());
    app.addZeroesToAudio = true;
    // The argument is an index from 0: 0 gives 001, and 97 gives 098, the last line of The Snipe.
    // The Walter Schnaffs cases cover numbers that need no padding, from 100 to the last line,
    // 429.
    QCOMPARE(FrenchMovies::AUDIO_SNIPE + app.lineNumToStringAndAddZeroesIfNeeded(0) + ".mp3",
             QStringLiteral("./snd/snipe/001.mp3"));
    QCOMPARE(FrenchMovies::AUDIO_SNIPE + app.lineNumToStringAndAddZeroesIfNeeded(97) + ".mp3",
             QStringLiteral("./snd/snipe/098.mp3"));
    QCOMPARE(FrenchMovies::AUDIO_WALTER_SCHNAFFS + app.lineNumToStringAndAddZeroesIfNeeded(99) + ".mp3",
             QStringLiteral("./snd/walter_schnaffs/100.mp3"));
    QCOMPARE(FrenchMovies::AUDIO_WALTER_SCHNAFFS + app.lineNumToStringAndAddZeroesIfNeeded(428) + ".mp3",
             QStringLiteral("./snd/walter_schnaffs/429.mp3"));
}

QTEST_GUILESS_MAIN(FrenchStoriesTest)
#include "tst_frenchstories.moc"
