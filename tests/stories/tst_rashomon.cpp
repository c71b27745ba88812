/*
 * Pins the Rashomon script to known counts and positions, so that an accidental change to a text
 * makes a test fail. The helpers read one shared copy of the script, built on first use, and
 * number its lines from 1. Per-line tests and counters go to linesWhere() and total(), which walk
 * the whole script and return matching line numbers or a sum. Three of the tests choose a function
 * from a local array by the index in their data row, so rows and array must keep the same order. A
 * deliberate change to the script usually means updating several figures together.
 */
#include "support/wordchunks.h"
#include "glossary/glosstables.h"
#include "glossary/plutils.h"
#include "stories/movies.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace parolino;
using parolino::test::filledChunks;
using parolino::test::wordChunks;

namespace {

using Lines = QList<int>;

const StoryScript &script()
{
    // The static pointer keeps the script alive until the program ends, so the references that
    // target() and native() return stay valid between calls. Tests must not change the script
    // through it, since they share it.
    static const StoryScriptPtr rashomon = JapaneseMovies::getRashomon();
    return *rashomon;
}

const QString &target(int number) { return script().at(number - 1).targetText; }
const QString &native(int number) { return script().at(number - 1).nativeText; }

// The range leaves out the marks that follow the letters in the Hiragana block, so a text holding
// one of those would show up under "anything else" in targetCharacters().
bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x3096; }
// Covers the CJK Unified Ideographs block only. The iteration mark 々 is U+3005 and lies outside
// it, which is why it is counted as a kind of its own.
bool isKanji(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }
bool isAsciiLetter(QChar c) { return c.isLetter() && c.unicode() < 0x80; }

// Line numbers whose text passes the test.
template <typename Test>
Lines linesWhere(Test test)
{
    // Filled in ascending order, so the expected lists in the data rows must be ascending too for
    // the comparison to hold.
    Lines lines;
    for (int n = 1; n <= script().size(); ++n)
        if (test(n))
            lines << n;
    return lines;
}

int countIn(const QString &text, const QString &what) { return int(text.count(what)); }

// Corner brackets that open in a text and stay open, and closers without an
// opener in the same text, with the whole pairs it holds.
struct Quotes {
    int pairs = 0;
    bool opens = false;
    bool closes = false;
};

// Tracks the nesting depth within one text and ignores its neighbours, so a quotation running over
// several lines shows as opens in one and closes in a later one. Both flags can be set together:
// for 」「 the first mark finds depth 0 and sets closes, and the second leaves depth 1, which sets
// opens, with no pair counted.
Quotes quotesOf(const QString &text)
{
    Quotes q;
    int depth = 0;
    for (QChar c : text) {
        if (c == u'「') {
            ++depth;
        } else if (c == u'」') {
            if (depth > 0) {
                --depth;
                ++q.pairs;
            } else {
                q.closes = true;
            }
        }
    }
    q.opens = depth > 0;
    return q;
}

// Chunks of a target text that hold `mark` anywhere but at their end.
int marksInsideChunks(const QString &mark)
{
    // Counts occurrences, so one chunk can add more than one. In the chunk "a、b、" the comma at 1
    // counts because 1 + 1 < 4, while the one at 3 does not because 3 + 1 equals the size.
    int count = 0;
    for (const MovieLine &line : script())
        for (const QString &chunk : filledChunks(line.targetText))
            for (qsizetype at = chunk.indexOf(mark); at >= 0; at = chunk.indexOf(mark, at + 1))
                count += at + mark.size() < chunk.size();
    return count;
}

// What one-player Scramble looks up for a chunk while the alphabet is non-Latin.
QString lookupKey(const QString &chunk)
{
    // The underscore becomes a space before stripping, so that a joined chunk is looked up as
    // separate words. The replacement runs on a copy because replace() changes the string it is
    // called on.
    return PLUtils::stripToWordNonLatin(QString(chunk).replace(QLatin1Char('_'), QLatin1Char(' '))).toLower();
}


// Sums a per-line count over the script.
template <typename Count>
int total(Count count)
{
    // The counter may also return 0 or 1 per line, in which case the sum is the number of lines
    // that have the property.
    int sum = 0;
    for (int n = 1; n <= script().size(); ++n)
        sum += count(n);
    return sum;
}

int nativeChunkCount(int n) { return int(filledChunks(native(n)).size()); }
int targetChunkCount(int n) { return int(filledChunks(target(n)).size()); }

// With words at 0 each group counts, even an empty one; otherwise only groups of exactly that many
// words do. Underscores separate words as spaces do, so "[a_b c]" has three words and counts for
// words == 3.
int bracketGroups(const QString &text, int words = 0)
{
    static const QRegularExpression group(QStringLiteral("\\[([^\\]]*)\\]"));
    int found = 0;
    for (auto m = group.globalMatch(text); m.hasNext();) {
        const QString inside = m.next().captured(1);
        const int size = int(QString(inside).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        found += words == 0 || size == words;
    }
    return found;
}

int compoundHyphens(const QString &text)
{
    // The letters are matched by lookaround and not consumed, so "a-b-c" gives 2. A double hyphen
    // gives 0, because neither of its hyphens has a letter on both sides.
    static const QRegularExpression hyphen(QStringLiteral("(?<=[A-Za-z])-(?=[A-Za-z])"));
    return int(text.count(hyphen));
}

int characters(const QString &text, bool (*kind)(QChar))
{
    return int(std::count_if(text.cbegin(), text.cend(), kind));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class RashomonTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndFlags();
    void everyCallBuildsANewScript();
    void linesOfEachChunkCount_data();
    void linesOfEachChunkCount();
    void namedLines_data();
    void namedLines();
    void targetCharacters_data();
    void targetCharacters();
    void targetLineEnds();
    void targetQuotations();
    void marksInsideAndOpeningChunks();
    void parenthesisedAndLatinChunks();
    void scrambleMelodiesAndBlankChunks();
    void nativeTexts();
    void nativeBracketGroups();
    void lookupKeys();
    void noChunkFindsAGloss();
    void measures_data();
    void measures();
};

void RashomonTest::recordsAndFlags()
{
    QCOMPARE(script().size(), 249);
    QSet<QString> natives, targets;
    for (int n = 1; n <= script().size(); ++n) {
        const MovieLine &line = script().at(n - 1);
        const QByteArray where = "line " + QByteArray::number(n);
        QVERIFY2(!line.nativeText.isEmpty() && !line.targetText.isEmpty(), where);
        QVERIFY2(!line.validScene, where);
        QVERIFY2(line.imageOverride == 1, where);
        natives.insert(line.nativeText);
        targets.insert(line.targetText);
    }
    // A set drops duplicates, so a size equal to the line count proves that no two lines share a
    // native text, and likewise for the targets.
    QCOMPARE(natives.size(), 249);
    QCOMPARE(targets.size(), 249);
}

void RashomonTest::everyCallBuildsANewScript()
{
    const StoryScriptPtr a = JapaneseMovies::getRashomon();
    const StoryScriptPtr b = JapaneseMovies::getRashomon();
    QVERIFY(a.get() != b.get());
    QCOMPARE(*a, *b);
    // Works on a copy and both edits and shortens it. A call made afterwards must still return the
    // full, unedited script, which shows that no caller's changes leak into later calls.
    StoryScript changed = *a;
    changed[0].targetText = QStringLiteral("x");
    changed.removeLast();
    QCOMPARE(*JapaneseMovies::getRashomon(), *b);
    QCOMPARE(b->first().targetText, script().first().targetText);
}

void RashomonTest::linesOfEachChunkCount_data()
{
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<Lines>("named"); // empty: any lines
    // The line counts add up to 249, the whole script, so no line can have a chunk count without a
    // row here, such as 18. Chunk count times line count, summed over the rows, gives 1340, the
    // total that scrambleMelodiesAndBlankChunks() expects. Moving a line from one row to another
    // therefore changes that total as well.
    const struct {
        int chunks, lines;
        Lines named;
    } rows[] = {
        {1, 0, {}},
        {2, 14, {3, 10, 79, 82, 103, 121, 136, 145, 158, 199, 206, 214, 229, 231}},
        {3, 43, {}},  {4, 54, {}}, {5, 45, {}}, {6, 34, {}}, {7, 21, {}}, {8, 14, {}}, {9, 8, {}}, {10, 5, {}},
        {11, 1, {243}}, {12, 3, {143, 177, 195}}, {13, 2, {77, 175}}, {14, 2, {93, 141}}, {15, 0, {}},
        {16, 1, {226}}, {17, 1, {31}}, {23, 1, {107}},
    };
    for (const auto &row : rows)
        QTest::addRow("%d chunks", row.chunks) << row.chunks << row.lines << row.named;
}

void RashomonTest::linesOfEachChunkCount()
{
    QFETCH(int, chunks);
    QFETCH(int, lineCount);
    QFETCH(Lines, named);
    const Lines lines = linesWhere([&](int n) { return filledChunks(target(n)).size() == chunks; });
    QCOMPARE(lines.size(), lineCount);
    // An empty list means that only the number of lines is checked. A row that expects no lines at
    // all is still covered, by its line count of 0.
    if (!named.isEmpty())
        QCOMPARE(lines, named);
}

void RashomonTest::namedLines_data()
{
    // The first value of each row is an index into the tests array of namedLines(). A new case
    // needs a row here and a function at the same position there.
    QTest::addColumn<int>("test");
    QTest::addColumn<Lines>("lines");
    QTest::newRow("target begins with a space") << 0 << Lines{33, 48};
    QTest::newRow("target ends with a space") << 1 << Lines{86, 125, 141, 168, 180, 184, 202, 219};
    QTest::newRow("target holds two spaces") << 2 << Lines{5, 44};
    QTest::newRow("target holds an ideographic space") << 3 << Lines{13, 159};
    QTest::newRow("target holds parentheses") << 4 << Lines{227};
    QTest::newRow("target holds Latin letters") << 5 << Lines{44};
    QTest::newRow("target opens a quotation") << 6 << Lines{180, 192, 200, 236};
    QTest::newRow("target closes a quotation") << 7 << Lines{183, 193, 216, 237};
    QTest::newRow("target repeats a chunk") << 8 << Lines{20, 94, 141, 189, 192, 226};
    QTest::newRow("target repeats two chunks") << 9 << Lines{192};
    QTest::newRow("native ends with two spaces") << 10 << Lines{205};
    QTest::newRow("native chunk ends with a joiner") << 11 << Lines{66};
    QTest::newRow("native bracket group spans chunks") << 12 << Lines{26, 28, 31, 54};
}

void RashomonTest::namedLines()
{
    QFETCH(int, test);
    QFETCH(Lines, lines);
    // Returns how many different chunks occur more than once, not how many extra copies there are:
    // "a a a b" gives 1 and "a a b b" gives 2.
    auto repeated = [](const QString &text) {
        QHash<QString, int> seen;
        for (const QString &chunk : filledChunks(text))
            ++seen[chunk];
        return int(std::count_if(seen.cbegin(), seen.cend(), [](int n) { return n > 1; }));
    };
    // Needs a real space between the brackets, so "[a b]" matches and "[a_b]" does not. Being
    // static, it can be used in the last lambda without a capture.
    static const QRegularExpression spanningGroup(QStringLiteral("\\[[^\\]]* [^\\]]*\\]"));
    // Not static, because two of the lambdas hold a reference to the local repeated, which is gone
    // when the function returns.
    const std::function<bool(int)> tests[] = {
        [](int n) { return target(n).startsWith(QLatin1Char(' ')); },
        [](int n) { return target(n).endsWith(QLatin1Char(' ')); },
        [](int n) { return target(n).contains(QStringLiteral("  ")); },
        [](int n) { return target(n).contains(QChar(0x3000)); },
        [](int n) { return target(n).contains(QLatin1Char('(')) || target(n).contains(QLatin1Char(')')); },
        [](int n) { return std::any_of(target(n).cbegin(), target(n).cend(), isAsciiLetter); },
        [](int n) { return quotesOf(target(n)).opens; },
        [](int n) { return quotesOf(target(n)).closes; },
        [&](int n) { return repeated(target(n)) > 0; },
        [&](int n) { return repeated(target(n)) == 2; },
        [](int n) { return native(n).endsWith(QStringLiteral("  ")) && !native(n).endsWith(QStringLiteral("   ")); },
        [](int n) { return native(n).contains(QStringLiteral("_ ")); },
        [](int n) { return native(n).contains(spanningGroup); },
    };
    QCOMPARE(linesWhere(tests[test]), lines);
}

void RashomonTest::targetCharacters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("texts");
    // A count of -1 means that only the number of texts is compared. The exact kanji total is left
    // to measures(), which allows it some tolerance.
    QTest::newRow("kanji in all texts but one") << 0 << -1 << 248;
    QTest::newRow("ideographic iteration mark") << 1 << 5 << 4;
    QTest::newRow("ideographic full stop") << 2 << 152 << 149;
    // These 15 marks agree with the quotation figures: 11 are in pairs and 4 stay open, one in
    // each line that namedLines() lists as opening a quotation. The 15 closing marks split the
    // same way.
    QTest::newRow("left corner bracket") << 3 << 15 << 13;
    QTest::newRow("right corner bracket") << 4 << 15 << 13;
    QTest::newRow("horizontal bar") << 5 << 8 << 4;
    QTest::newRow("ideographic space") << 6 << 2 << 2;
    QTest::newRow("ASCII parentheses") << 7 << 2 << 1;
    QTest::newRow("ASCII letters") << 8 << 15 << 1;
    QTest::newRow("anything else") << 9 << 0 << 0;
}

void RashomonTest::targetCharacters()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, texts);
    const std::function<bool(QChar)> kinds[] = {
        isKanji,
        [](QChar c) { return c == u'々'; },
        [](QChar c) { return c == u'。'; },
        [](QChar c) { return c == u'「'; },
        [](QChar c) { return c == u'」'; },
        [](QChar c) { return c == u'―'; },
        [](QChar c) { return c.unicode() == 0x3000; },
        [](QChar c) { return c == '(' || c == ')'; },
        isAsciiLetter,
        [](QChar c) {
            // Accepts what the other kinds cover plus hiragana, the ideographic comma and the
            // ASCII space. A character new to the script fails the "anything else" row until it is
            // added here.
            return !isHiragana(c) && !isKanji(c) && !QStringLiteral("々、。「」―\u3000 ()").contains(c)
                   && !isAsciiLetter(c);
        },
    };
    int found = 0, holding = 0;
    for (const MovieLine &line : script()) {
        const auto here = std::count_if(line.targetText.cbegin(), line.targetText.cend(), kinds[kind]);
        // found adds up characters over the script, while holding goes up by at most one per text.
        found += int(here);
        holding += here > 0;
    }
    if (count >= 0)
        QCOMPARE(found, count);
    QCOMPARE(holding, texts);
}

void RashomonTest::targetLineEnds()
{
    int stop = 0, comma = 0, bracket = 0, letter = 0;
    for (const MovieLine &line : script()) {
        // Trailing spaces are cut from a copy, since eight targets end with one and would
        // otherwise hide their last mark.
        QString t = line.targetText;
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        const QChar last = t.back();
        stop += last == u'。';
        comma += last == u'、';
        bracket += last == u'」';
        letter += isHiragana(last) || isKanji(last);
    }
    // The four figures add up to 249, so each text ends in one of these ways. Of the 152 full
    // stops in the script, 142 end a text and 7 stand before a right corner bracket, which leaves
    // 3 that end a chunk in mid-text.
    QCOMPARE(stop, 142);
    QCOMPARE(comma, 96);
    QCOMPARE(bracket, 7);
    QCOMPARE(letter, 4);
}

void RashomonTest::targetQuotations()
{
    int pairs = 0, texts = 0, either = 0;
    for (const MovieLine &line : script()) {
        const Quotes q = quotesOf(line.targetText);
        pairs += q.pairs;
        texts += q.pairs > 0;
        either += line.targetText.contains(u'「') || line.targetText.contains(u'」');
    }
    QCOMPARE(pairs, 11);
    QCOMPARE(texts, 9);
    // The 17 texts are the 9 with a whole pair, the 4 that only open and the 4 that only close, so
    // the three groups do not overlap.
    QCOMPARE(either, 17);
}

void RashomonTest::marksInsideAndOpeningChunks()
{
    // A full stop stands inside a chunk only before a right corner bracket.
    int stopsBeforeBracket = 0;
    for (const MovieLine &line : script())
        stopsBeforeBracket += countIn(line.targetText, QStringLiteral("。」"));
    QCOMPARE(marksInsideChunks(QStringLiteral("、")), 6);
    QCOMPARE(marksInsideChunks(QStringLiteral("。")), 7);
    // Equal to the number of full stops inside chunks, one line up. Together the two figures back
    // the rule stated at the top of this test.
    QCOMPARE(stopsBeforeBracket, 7);
    QCOMPARE(marksInsideChunks(QStringLiteral("」")), 2);
    for (const MovieLine &line : script())
        for (const QString &chunk : filledChunks(line.targetText))
            for (const QChar opener : {u'「', u'(', u'―'})
                QVERIFY2(chunk.indexOf(opener) <= 0, qPrintable(chunk));
    for (const MovieLine &line : script()) {
        const QString &t = line.targetText;
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t.at(i) == u'々')
                QVERIFY2(i > 0 && isKanji(t.at(i - 1)), qPrintable(t));
        static const QRegularExpression bars(QStringLiteral("―+"));
        // Bars come in runs of exactly two, so the 8 bars that targetCharacters() counts form 4
        // runs.
        for (auto m = bars.globalMatch(t); m.hasNext();)
            QCOMPARE(m.next().capturedLength(), 2);
    }
}

void RashomonTest::parenthesisedAndLatinChunks()
{
    const QStringList parenthesised = filledChunks(target(227)).filter(QStringLiteral("("));
    QCOMPARE(parenthesised.size(), 1);
    QVERIFY(parenthesised.first().startsWith(QLatin1Char('(')) && parenthesised.first().endsWith(QLatin1Char(')')));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    const QString latin = word.match(target(44)).captured();
    // Compared before front() is called: if nothing matched, latin is empty, and the failed
    // comparison leaves the function first. The length of 15 also equals the script's total of
    // ASCII letters, so this is its only Latin word.
    QCOMPARE(latin.size(), 15);
    QVERIFY(latin.front().isUpper());
    QCOMPARE(latin.mid(1), latin.mid(1).toLower());
}

void RashomonTest::scrambleMelodiesAndBlankChunks()
{
    int most = 0, total = 0;
    for (int n = 1; n <= script().size(); ++n) {
        const QString &t = target(n);
        QVERIFY2(t.split(QLatin1Char(' ')).size() >= 2, "a skipped line");
        const int asStored = int(wordChunks(t).size());
        const int filled = int(filledChunks(t).size());
        total += filled;
        if (n != 107) {
            QVERIFY2(asStored <= 17, qPrintable(QString::number(n)));
            most = std::max(most, asStored);
        }
        const bool blank = t.startsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char(' '));
        QCOMPARE(asStored - filled, blank ? 1 : 0);
        QVERIFY(!t.contains(QStringLiteral("   ")));
    }
    QCOMPARE(total, 1340);
    QCOMPARE(int(wordChunks(target(141)).size()), 15);
    QCOMPARE(int(filledChunks(target(107)).size()), 23);
    QVERIFY(most < 21);
}

void RashomonTest::nativeTexts()
{
    // A list of permitted characters, so curly quotes, digits or accented letters fail. The
    // underscore is permitted because native texts use it to join words.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z _,.\\[\\]'\"\\-:!?;]+$"));
    for (int n = 1; n <= script().size(); ++n) {
        const QString &t = native(n);
        QVERIFY2(allowed.match(t).hasMatch(), qPrintable(t));
        // Two spaces in a row are tolerated, and measures() counts the texts that have them; three
        // are not.
        QVERIFY2(!t.startsWith(QLatin1Char(' ')) && !t.contains(QStringLiteral("   ")), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("||")), qPrintable(t));
        QVERIFY2(filledChunks(t).size() >= 2, qPrintable(t));
    }
}

void RashomonTest::nativeBracketGroups()
{
    int groups = 0;
    for (const MovieLine &line : script()) {
        const QString &t = line.nativeText;
        int depth = 0;
        for (QChar c : t) {
            // The depth may only alternate between 0 and 1, so nested groups and stray closers
            // fail: in "[a]b]" the last bracket finds depth 0. This is what lets bracketGroups()
            // end a group at the first closing bracket.
            if (c == '[')
                QVERIFY2(depth++ == 0, qPrintable(t));
            else if (c == ']')
                QVERIFY2(depth-- == 1, qPrintable(t));
            groups += c == '[';
        }
        QVERIFY2(depth == 0, qPrintable(t));
    }
    QVERIFY(groups > 0);
}

void RashomonTest::lookupKeys()
{
    QSet<QString> keys;
    for (int n = 1; n <= script().size(); ++n) {
        for (const QString &chunk : filledChunks(target(n))) {
            const QString key = lookupKey(chunk);
            QVERIFY2(!key.isEmpty(), qPrintable(chunk));
            keys.insert(key);
            // Stripping takes off just the two parentheses: for "(ab)", of size 4, the key is
            // mid(1, 2), "ab". Elsewhere the key equals the chunk, so Japanese marks such as 。
            // stay part of it.
            if (n == 227 && chunk.startsWith(QLatin1Char('(')))
                QCOMPARE(key, chunk.mid(1, chunk.size() - 2));
            else if (n == 44 && chunk.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                QVERIFY(key != chunk && key == chunk.toLower());
            else
                QCOMPARE(key, chunk);
            // U+3000 counts as white space in Qt, so trimming or simplifying the key would lose it
            // or change it.
            if (chunk.contains(QChar(0x3000)))
                QVERIFY(key.contains(QChar(0x3000)));
        }
    }
    QVERIFY(keys.size() > 1000);
}

void RashomonTest::noChunkFindsAGloss()
{
    const GlossMapPtr gloss = JapaneseGlossKey().getTXTKey();
    QCOMPARE(gloss->size(), 1);
    for (auto it = gloss->cbegin(); it != gloss->cend(); ++it) {
        // An empty key would match any chunk that stripping reduces to nothing.
        QVERIFY(!it.key().isEmpty());
        QVERIFY(std::none_of(it.key().cbegin(), it.key().cend(), [](QChar c) { return isHiragana(c) || isKanji(c); }));
    }
    for (const MovieLine &line : script())
        for (const QString &chunk : filledChunks(line.targetText)) {
            QVERIFY(!gloss->contains(lookupKey(chunk)));
            // Tries the other stripping as well, so the result holds whichever of the two a lookup
            // uses.
            QVERIFY(!gloss->contains(PLUtils::stripToWord(chunk).toLower()));
        }
}

void RashomonTest::measures_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("tolerancePercent");
    // The position of a name is the index that measures() receives, so names, expected and the
    // measures array there must stay in step.
    const char *names[] = {
        "ideographic commas", "texts with an ideographic comma", "ASCII spaces in the targets",
        "shortest target", "longest target", "shortest chunk", "longest chunk",
        "native bracket groups", "native texts with a bracket group", "native texts opening with a group",
        "one-word groups", "two-word groups", "three-word groups", "four-word groups",
        "apostrophes", "native texts with an apostrophe", "compound hyphens", "native texts with a compound hyphen",
        "native texts with a double hyphen", "native texts opening in lower case", "native texts ending with a comma",
        "native texts ending with a space", "native texts with two spaces in a row",
        "most native chunks in a line", "hiragana", "kanji", "target characters", "native characters",
        "word joiners", "native chunks", "lines with as many native as target chunks", "distinct lookup keys",
        "straight double quotes",
    };
    // Each pair is the expected value and its tolerance in percent, where 0 asks for an exact
    // match. The figures can be checked against each other: 47 + 8 + 7 + 2 groups of one to four
    // words make up all 64, so none is empty or longer.
    const int expected[][2] = {
        {385, 0}, {197, 0}, {1103, 0}, {8, 0}, {111, 0}, {1, 0}, {16, 0},
        {64, 0}, {57, 0}, {25, 0}, {47, 0}, {8, 0}, {7, 0}, {2, 0},
        {32, 0}, {28, 0}, {11, 0}, {10, 0}, {6, 0}, {77, 0}, {76, 0}, {74, 0}, {5, 0},
        {22, 5}, {3495, 5}, {1591, 10}, {6788, 5}, {15316, 10}, {1390, 10}, {1383, 5}, {160, 10}, {1036, 10},
        {29, 15},
    };
    static_assert(std::size(names) == std::size(expected));
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i << expected[i][0] << expected[i][1];
}

void RashomonTest::measures()
{
    QFETCH(int, measure);
    QFETCH(int, expected);
    QFETCH(int, tolerancePercent);
    auto chunkLengths = [](bool longest) {
        // The search for a minimum starts at 1000, which is far above the longest chunk, 16, and
        // the longest target, 111, so the first real length replaces it.
        int best = longest ? 0 : 1000;
        for (const MovieLine &line : script())
            for (const QString &chunk : filledChunks(line.targetText))
                best = longest ? std::max(best, int(chunk.size())) : std::min(best, int(chunk.size()));
        return best;
    };
    auto targetLength = [](bool longest) {
        int best = longest ? 0 : 1000;
        for (const MovieLine &line : script())
            best = longest ? std::max(best, int(line.targetText.size())) : std::min(best, int(line.targetText.size()));
        return best;
    };
    const std::function<int()> measures[] = {
        [] { return total([](int n) { return countIn(target(n), QStringLiteral("、")); }); },
        [] { return total([](int n) { return int(target(n).contains(u'、')); }); },
        [] { return total([](int n) { return countIn(target(n), QStringLiteral(" ")); }); },
        [&] { return targetLength(false); },
        [&] { return targetLength(true); },
        [&] { return chunkLengths(false); },
        [&] { return chunkLengths(true); },
        [] { return total([](int n) { return bracketGroups(native(n)); }); },
        [] { return total([](int n) { return int(bracketGroups(native(n)) > 0); }); },
        [] { return total([](int n) { return int(native(n).startsWith(QLatin1Char('['))); }); },
        [] { return total([](int n) { return bracketGroups(native(n), 1); }); },
        [] { return total([](int n) { return bracketGroups(native(n), 2); }); },
        [] { return total([](int n) { return bracketGroups(native(n), 3); }); },
        [] { return total([](int n) { return bracketGroups(native(n), 4); }); },
        [] { return total([](int n) { return countIn(native(n), QStringLiteral("'")); }); },
        [] { return total([](int n) { return int(native(n).contains(QLatin1Char('\''))); }); },
        [] { return total([](int n) { return compoundHyphens(native(n)); }); },
        [] { return total([](int n) { return int(compoundHyphens(native(n)) > 0); }); },
        [] { return total([](int n) { return int(native(n).contains(QStringLiteral("--"))); }); },
        [] { return total([](int n) { return int(native(n).front().isLower()); }); },
        [] { return total([](int n) { return int(native(n).trimmed().endsWith(QLatin1Char(','))); }); },
        [] { return total([](int n) { return int(native(n).endsWith(QLatin1Char(' '))); }); },
        [] { return total([](int n) { return int(native(n).contains(QStringLiteral("  "))); }); },
        [] {
            int most = 0;
            for (int n = 1; n <= script().size(); ++n)
                most = std::max(most, nativeChunkCount(n));
            return most;
        },
        [] { return total([](int n) { return characters(target(n), isHiragana); }); },
        [] { return total([](int n) { return characters(target(n), isKanji); }); },
        [] { return total([](int n) { return int(target(n).size()); }); },
        [] { return total([](int n) { return int(native(n).size()); }); },
        [] { return total([](int n) { return countIn(native(n), QStringLiteral("_")); }); },
        [] { return total(nativeChunkCount); },
        [] { return total([](int n) { return int(nativeChunkCount(n) == targetChunkCount(n)); }); },
        [] {
            QSet<QString> keys;
            for (const MovieLine &line : script())
                for (const QString &chunk : filledChunks(line.targetText))
                    keys.insert(lookupKey(chunk));
            return int(keys.size());
        },
        [] { return total([](int n) { return countIn(native(n), QStringLiteral("\"")); }); },
    };
    const int value = measures[measure]();
    // Integer division rounds the slack down: 22 at 5 percent gives 110 / 100 = 1, so 21 to 23
    // pass, and 29 at 15 percent gives 4, so 25 to 33 pass.
    const int slack = expected * tolerancePercent / 100;
    QVERIFY2(value >= expected - slack && value <= expected + slack,
             qPrintable(QStringLiteral("%1, expected %2 (within %3%)").arg(value).arg(expected).arg(tolerancePercent)));
}

QTEST_GUILESS_MAIN(RashomonTest)
#include "tst_rashomon.moc"
