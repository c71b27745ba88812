/*
 * Pins down the texts of two film scripts as exact figures, so that an edit to a story file or to
 * its getter shows up as a changed count. A table of films holds the getter, the resource path and
 * the expected records, and test rows refer to a film by its index in that table. The data slots
 * supply the rows; the test slots load a script per row, walk its lines and compare a count, a
 * list of line numbers or a formatted string with the expected value. Lines are indexed from 0 in
 * the code and reported from 1 in the results.
 */
#include "support/fakes.h"
#include "app/parolino.h"
#include "glossary/plutils.h"
#include "stories/movies.h"

#include <QRegularExpression>
#include <QTest>

using namespace parolino;

// The two subtitle scripts, Percy Jackson and Amelie: every measure of their
// texts, as written in the story files and as the getters return them.
namespace {

// Written is the script as loadScript reads it from the resource, Returned is what the film's
// getter hands out. The values travel through the test rows as plain ints and are cast back.
enum Form { Written, Returned };
enum Field { Native = 0, Target = 1 };

// What is expected of one script. validScenes holds line numbers counted from 1, and threeFields
// is the opposite of the hasOverrideField flag expected on the lines. The list below fills the
// members by position, so their order matters.
struct Film {
    const char *name;
    StoryScriptPtr (*getter)();
    const char *resource;
    int lines;
    bool threeFields;
    QList<int> validScenes;
    QString audioBase;
    QString imageBase;
    QString firstAudio;
    QString firstPicture;
};

const QList<Film> &films()
{
    // Built on the first call and kept until the program ends, so references to its elements stay
    // valid. The order is fixed by the test rows: 0 means Percy Jackson and 1 means Amelie, and
    // recordsAndFlags and targetChunks also choose expected values by it.
    static const QList<Film> list = {
        {"Percy Jackson", &SpanishMovies::getPercyJackson, ":/content/stories/es/percy_jackson.tsv", 159, true,
         {5, 6, 12, 27, 29, 32, 33, 39, 52, 68, 103, 131, 133, 134, 137, 147, 156}, SpanishMovies::PERCY_AUDIO,
         SpanishMovies::PERCY_IMAGE, QStringLiteral("clips/percy.001.mp3"), QStringLiteral("percy/percy.1.jpg")},
        {"Amelie", &FrenchMovies::getAmelie, ":/content/stories/fr/amelie.tsv", 20, false,
         {4, 7, 9, 11, 12, 14, 17}, FrenchMovies::AUDIO_AMELIE, FrenchMovies::IMAGE_AMELIE,
         QStringLiteral("snd/amelie2/amelie-001.mp3"), QStringLiteral("./img/amelie/amelie.1.jpg")},
    };
    return list;
}

StoryScriptPtr scriptOf(const Film &film, Form form)
{
    // Either branch yields a script of the same length, which recordsAndFlags checks; the texts
    // may differ, as the "||" markers of Percy Jackson show.
    return form == Written ? loadScript(QLatin1String(film.resource)) : film.getter();
}

QString textOf(const MovieLine &line, Field field)
{
    return field == Native ? line.nativeText : line.targetText;
}

// Joins with single spaces and gives an empty string for an empty list, which is why the expected
// value of a list measure without hits is "".
QString numbers(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// "k:n" for each count k > 0 of `perLine`, how many lines have it.
QString distribution(const QList<int> &perLine)
{
    // QMap keeps its keys sorted, so the result runs from the smallest count up whatever the order
    // of the lines. The counts 0, 2, 1, 1 give "1:2 2:1": two lines with one hit, one line with
    // two, and the zero left out.
    QMap<int, int> byCount;
    for (int n : perLine)
        if (n > 0)
            ++byCount[n];
    QStringList parts;
    for (auto it = byCount.begin(); it != byCount.end(); ++it)
        parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return parts.join(QLatin1Char(' '));
}

// The Scramble screens' clean-up before they split a target text.
QStringList chunks(QString text)
{
    // The order matters: double spaces are collapsed before line feeds turn into spaces, so a line
    // feed beside a space would leave two spaces and thus an empty chunk. The replacement is a
    // single pass, so three spaces shrink to two. A line feed between words does separate chunks:
    // "a\nb c" gives three.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.split(QLatin1Char(' '));
}

// True when the character at this position has a letter on both sides. The bounds are tested
// first, so a character at either end of the text gives false without reading past it.
bool insideWord(const QString &text, qsizetype at)
{
    return at > 0 && at + 1 < text.size() && text.at(at - 1).isLetter() && text.at(at + 1).isLetter();
}

// The iterator is advanced in the loop header and the match itself is dropped. Matches don't
// overlap, so four dots in a row hold one ellipsis, not two.
int countOf(const QString &text, const QRegularExpression &re)
{
    int n = 0;
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

// The run patterns are greedy and take a whole stretch at once, which lets measure() judge its
// length. The fixed patterns would find a normal marker or ellipsis inside a run that is too long,
// so the two kinds are measured separately.
const QRegularExpression kMarker(QStringLiteral("\\|\\|"));
const QRegularExpression kBarRun(QStringLiteral("\\|+"));
const QRegularExpression kEllipsis(QStringLiteral("\\.\\.\\."));
const QRegularExpression kDotRun(QStringLiteral("\\.+"));
// Characters that the returned texts must not hold: odd spaces, the tab, the carriage return,
// brackets, double quotes, curly quotes, long dashes and the one-character ellipsis. The straight
// apostrophe and the hyphen are absent because they do occur and have measures of their own.
const QString kForbidden = QStringLiteral("\r\t\u00a0\u2007\u202f\u2009\u200b_<>&[]{}()\"\u201c\u201d\u2018\u2019\u00ab\u00bb"
                                          "\u2013\u2014\u2026");

// One measure of one text field over a whole script.
QString measure(const StoryScript &script, Field field, const QString &name)
{
    // One entry per line of the script, zeros included, while `lines` takes just the numbers of
    // lines with a hit. distribution() drops the zeros again.
    QList<int> perLine;
    QList<int> lines;
    QString chars;
    int total = 0;
    // Starts at the largest int so that the first text replaces it.
    int shortest = INT_MAX;
    int longest = 0;
    for (int i = 0; i < script.size(); ++i) {
        const QString text = textOf(script.at(i), field);
        int n = 0;
        if (name == QLatin1String("markers")) {
            n = countOf(text, kMarker);
        } else if (name == QLatin1String("stray bars")) {
            // The comparison adds 1 for a run that isn't exactly two bars long, so "|" and "|||"
            // count and "||" doesn't.
            for (auto it = kBarRun.globalMatch(text); it.hasNext();)
                n += it.next().capturedLength() != 2;
        } else if (name == QLatin1String("markers at an edge")) {
            // The trimmed text is tested too because the written Percy Jackson targets may begin
            // with spaces, which would hide a marker behind them. The result is a bool, so a line
            // counts once even with markers at both ends.
            n = text.startsWith(QLatin1String("||")) || text.trimmed().startsWith(QLatin1String("||"))
                || text.endsWith(QLatin1String("||"));
        } else if (name == QLatin1String("markers after a space")) {
            n = text.count(QStringLiteral(" ||"));
        } else if (name == QLatin1String("markers before a space")) {
            n = text.count(QStringLiteral("|| "));
        } else if (name == QLatin1String("line feeds")) {
            n = text.count(QLatin1Char('\n'));
        } else if (name == QLatin1String("line feeds at an edge or beside a space or another")) {
            // A sum of overlapping conditions: one line feed can be counted more than once, as in
            // a text that starts with "\n ", which gives 2. The rows expect 0, where that makes no
            // difference.
            n = text.startsWith(QLatin1Char('\n')) + text.endsWith(QLatin1Char('\n'))
                + text.count(QStringLiteral(" \n")) + text.count(QStringLiteral("\n ")) + text.count(QStringLiteral("\n\n"));
        } else if (name == QLatin1String("apostrophes")) {
            n = text.count(QLatin1Char('\''));
        } else if (name == QLatin1String("hyphens")) {
            n = text.count(QLatin1Char('-'));
        } else if (name == QLatin1String("hyphens inside words")) {
            for (qsizetype at = text.indexOf(QLatin1Char('-')); at >= 0; at = text.indexOf(QLatin1Char('-'), at + 1))
                n += insideWord(text, at);
        } else if (name == QLatin1String("dialogue dashes")) {
            n = text.startsWith(QLatin1String("- "));
        } else if (name == QLatin1String("ellipses")) {
            n = countOf(text, kEllipsis);
        } else if (name.startsWith(QLatin1String("ellipses "))) {
            // Looks at the position of each ellipsis. For Amelie's targets the four positions
            // account for the total: 10 opening, 6 closing, 4 after a line feed and 1 before one
            // make 21. A text that is nothing but an ellipsis would count as both opening and
            // closing.
            for (auto it = kEllipsis.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const qsizetype s = m.capturedStart();
                // The end is one past the last dot, so it is also the index of the next character,
                // which exists only while it is below the size.
                const qsizetype e = m.capturedEnd();
                if (name == QLatin1String("ellipses opening"))
                    n += s == 0;
                else if (name == QLatin1String("ellipses closing"))
                    n += e == text.size();
                else if (name == QLatin1String("ellipses after a line feed"))
                    n += s > 0 && text.at(s - 1) == QLatin1Char('\n');
                else if (name == QLatin1String("ellipses before a line feed"))
                    n += e < text.size() && text.at(e) == QLatin1Char('\n');
            }
        } else if (name == QLatin1String("dot runs of two or four or more")) {
            for (auto it = kDotRun.globalMatch(text); it.hasNext();) {
                const qsizetype len = it.next().capturedLength();
                // A single full stop and a three-dot ellipsis pass; runs of 2, 4, 5 and so on add
                // 1 each.
                n += len == 2 || len > 3;
            }
        } else if (name == QLatin1String("inverted marks")) {
            n = text.count(QChar(0xbf)) + text.count(QChar(0xa1));
        } else if (name == QLatin1String("unpaired marks")) {
            // Compares the numbers of opening and closing marks in a line, not their positions. A
            // line adds at most 1, however many marks are unmatched.
            n = text.count(QChar(0xbf)) != text.count(QLatin1Char('?'))
                || text.count(QChar(0xa1)) != text.count(QLatin1Char('!'));
        } else if (name == QLatin1String("leading spaces")) {
            n = text.startsWith(QLatin1Char(' '));
        } else if (name == QLatin1String("two leading spaces")) {
            n = text.startsWith(QLatin1String("  "));
        } else if (name == QLatin1String("trailing spaces")) {
            n = text.endsWith(QLatin1Char(' '));
        } else if (name == QLatin1String("double spaces")) {
            // QString::count includes overlapping hits, so three spaces in a row count as 2.
            n = text.count(QStringLiteral("  "));
        } else if (name == QLatin1String("forbidden characters")) {
            for (QChar c : text)
                n += kForbidden.contains(c) || (c.isSpace() && c != QLatin1Char(' ') && c != QLatin1Char('\n'));
        } else if (name == QLatin1String("beyond Latin-1")) {
            for (QChar c : text)
                n += c.unicode() > 0xff;
        } else if (name == QLatin1String("beyond ASCII")) {
            // Collects the distinct characters instead of counting them, so n stays 0 and the
            // result is taken from `chars` after the loop.
            for (QChar c : text)
                if (c.unicode() > 0x7f && !chars.contains(c))
                    chars += c;
        } else if (name == QLatin1String("length")) {
            // size() is a qsizetype, and std::min and std::max need both arguments of one type,
            // hence the casts.
            shortest = std::min(shortest, int(text.size()));
            longest = std::max(longest, int(text.size()));
        } else {
            // A misspelt name in a test row ends up here and fails the comparison with a readable
            // text instead of passing as a zero count.
            return QStringLiteral("unknown measure");
        }
        perLine << n;
        total += n;
        if (n)
            lines << i + 1;
    }
    if (name == QLatin1String("beyond ASCII")) {
        // Sorted by code unit, so the expected strings must be in that order: "É" (0xC9) comes
        // before "à" (0xE0).
        std::sort(chars.begin(), chars.end());
        return chars;
    }
    if (name == QLatin1String("length"))
        return QStringLiteral("%1 to %2").arg(shortest).arg(longest);
    // For these measures the places matter more than the sum, so the line numbers are returned;
    // the three names must be handled before the general format below.
    if (name == QLatin1String("leading spaces") || name == QLatin1String("double spaces")
        || name == QLatin1String("dialogue dashes"))
        return numbers(lines);
    // The bracketed part can be checked against the totals. In "105 in 93 lines (1:86 2:3 3:3
    // 4:1)", 86 + 3 + 3 + 1 gives the 93 lines and 86 + 6 + 9 + 4 the 105 markers. It is left out
    // when the total is 0, so such a result equals the plain `none` text.
    QString result = QStringLiteral("%1 in %2 lines").arg(total).arg(lines.size());
    // For the break markers, how many lines hold one, two, ... of them.
    if (total && (name == QLatin1String("markers") || name == QLatin1String("line feeds")))
        result += QStringLiteral(" (%1)").arg(distribution(perLine));
    return result;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each test slot once per row of
// the slot with the same name plus "_data". A renamed test must therefore take its data slot
// along.
class FilmStoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndFlags_data();
    void recordsAndFlags();
    void textMeasures_data();
    void textMeasures();
    void breaksInBothTexts_data();
    void breaksInBothTexts();
    void targetChunks_data();
    void targetChunks();
};

void FilmStoriesTest::recordsAndFlags_data()
{
    QTest::addColumn<int>("film");
    for (int i = 0; i < films().size(); ++i)
        QTest::newRow(films()[i].name) << i;
}

void FilmStoriesTest::recordsAndFlags()
{
    QFETCH(int, film);
    const Film &f = films()[film];
    // Both scripts are held at once, so differing addresses prove that a call builds its own copy;
    // had the first been released, its address could have been used again. The contents must still
    // be equal.
    const StoryScriptPtr script = f.getter();
    const StoryScriptPtr again = f.getter();
    QVERIFY(script.get() != again.get());
    QCOMPARE(*script, *again);
    QCOMPARE(script->size(), f.lines);
    // The getter may change texts but must neither drop nor add a line, because line numbers also
    // name the audio files.
    QCOMPARE(scriptOf(f, Written)->size(), f.lines);
    QList<int> valid;
    QList<int> sameText;
    for (int i = 0; i < script->size(); ++i) {
        const MovieLine &line = script->at(i);
        QVERIFY(!line.nativeText.trimmed().isEmpty() && !line.targetText.trimmed().isEmpty());
        // Amelie's lines report an override field although its value is unset, so the flag, the
        // value and the access by index are checked separately.
        QCOMPARE(line.hasOverrideField, !f.threeFields);
        QVERIFY(!line.imageOverride);
        QVERIFY(!line.at(Parolino::IMAGE_OVERRIDE_INDEX).isValid());
        if (line.validScene)
            valid << i + 1;
        if (line.nativeText == line.targetText)
            sameText << i + 1;
    }
    QCOMPARE(valid, f.validScenes);
    const QList<int> expectedSame = f.threeFields ? QList<int>{1, 89} : QList<int>{};
    QCOMPARE(sameText, expectedSame);

    // Declared before the app so that it is destroyed after it.
    test::TestPlatform p;
    Parolino app(p.platform());
    // With the flag on, line index 0 becomes "001", as in "clips/percy.001.mp3". Pictures take the
    // bare number, as in "percy/percy.1.jpg".
    app.addZeroesToAudio = true;
    QCOMPARE(f.audioBase + app.lineNumToStringAndAddZeroesIfNeeded(0) + ".mp3", f.firstAudio);
    // Without an override, a line's scene picture is numbered like the line.
    QCOMPARE(f.imageBase + QString::number(1) + ".jpg", f.firstPicture);
}

void FilmStoriesTest::textMeasures_data()
{
    // The enums are passed as ints because a column of an enum type would need that type
    // registered with the meta-type system.
    QTest::addColumn<int>("film");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("expected");
    // The zero result of measures that report a total. Those that list lines, and "beyond ASCII",
    // give an empty string instead.
    const QString none = QStringLiteral("0 in 0 lines");
    struct Row {
        int film;
        Form form;
        Field field;
        const char *measure;
        QString expected;
    };
    // Percy Jackson is measured in both forms because its getter changes the texts. A target
    // marker followed by a space explains the double spaces: there are 4 such markers as written
    // and no double space, while the returned texts have double spaces in 4 lines. The leading
    // spaces of 28 written targets are gone from the returned ones.
    const QList<Row> rows = {
        // Percy Jackson as written: subtitle line breaks are "||".
        {0, Written, Native, "markers", "105 in 93 lines (1:86 2:3 3:3 4:1)"},
        {0, Written, Target, "markers", "45 in 44 lines (1:43 2:1)"},
        {0, Written, Native, "stray bars", none},
        {0, Written, Target, "stray bars", none},
        {0, Written, Native, "markers at an edge", none},
        {0, Written, Target, "markers at an edge", none},
        {0, Written, Native, "markers after a space", none},
        {0, Written, Native, "markers before a space", none},
        {0, Written, Target, "markers after a space", none},
        {0, Written, Target, "markers before a space", "4 in 4 lines"},
        {0, Written, Native, "leading spaces", ""},
        {0, Written, Target, "leading spaces",
         "19 24 40 41 52 53 75 83 84 95 96 105 106 116 117 120 121 124 125 126 127 136 139 144 145 153 154 158"},
        {0, Written, Target, "two leading spaces", none},
        {0, Written, Native, "trailing spaces", none},
        {0, Written, Target, "trailing spaces", none},
        {0, Written, Native, "double spaces", ""},
        {0, Written, Target, "double spaces", ""},
        // Percy Jackson as returned by nlToSpaces.
        {0, Returned, Native, "markers", none},
        {0, Returned, Target, "markers", none},
        {0, Returned, Native, "leading spaces", ""},
        {0, Returned, Target, "leading spaces", ""},
        {0, Returned, Target, "trailing spaces", none},
        {0, Returned, Native, "double spaces", ""},
        {0, Returned, Target, "double spaces", "39 124 125 139"},
        {0, Returned, Native, "line feeds", none},
        {0, Returned, Target, "line feeds", none},
        {0, Returned, Native, "forbidden characters", none},
        {0, Returned, Target, "forbidden characters", none},
        {0, Returned, Native, "apostrophes", "61 in 50 lines"},
        {0, Returned, Target, "apostrophes", none},
        {0, Returned, Native, "hyphens", "2 in 2 lines"},
        {0, Returned, Native, "hyphens inside words", "2 in 2 lines"},
        {0, Returned, Target, "hyphens", none},
        {0, Returned, Native, "ellipses", "4 in 4 lines"},
        {0, Returned, Native, "ellipses closing", "4 in 4 lines"},
        {0, Returned, Target, "ellipses", "5 in 5 lines"},
        {0, Returned, Target, "ellipses closing", "4 in 4 lines"},
        {0, Returned, Target, "ellipses opening", none},
        {0, Returned, Native, "dot runs of two or four or more", none},
        {0, Returned, Target, "dot runs of two or four or more", none},
        {0, Returned, Native, "inverted marks", none},
        {0, Returned, Target, "inverted marks", "81 in 66 lines"},
        {0, Returned, Target, "unpaired marks", none},
        {0, Returned, Native, "beyond ASCII", ""},
        {0, Returned, Target, "beyond ASCII", QStringLiteral("¡¿áéíñóú")},
        {0, Returned, Native, "length", "4 to 93"},
        {0, Returned, Target, "length", "4 to 94"},
        // Amelie: real line feeds, returned as written.
        {1, Returned, Native, "markers", none},
        {1, Returned, Target, "markers", none},
        {1, Returned, Native, "line feeds", "7 in 6 lines (1:5 2:1)"},
        {1, Returned, Target, "line feeds", "19 in 14 lines (1:11 2:1 3:2)"},
        {1, Returned, Native, "line feeds at an edge or beside a space or another", none},
        {1, Returned, Target, "line feeds at an edge or beside a space or another", none},
        {1, Returned, Native, "forbidden characters", none},
        {1, Returned, Target, "forbidden characters", none},
        {1, Returned, Native, "apostrophes", "1 in 1 lines"},
        {1, Returned, Target, "apostrophes", "13 in 10 lines"},
        {1, Returned, Native, "hyphens", "4 in 3 lines"},
        {1, Returned, Native, "hyphens inside words", "4 in 3 lines"},
        {1, Returned, Target, "hyphens", "4 in 3 lines"},
        {1, Returned, Target, "hyphens inside words", "3 in 2 lines"},
        {1, Returned, Target, "dialogue dashes", "1"},
        {1, Returned, Native, "ellipses", none},
        {1, Returned, Target, "ellipses", "21 in 13 lines"},
        {1, Returned, Target, "ellipses opening", "10 in 10 lines"},
        {1, Returned, Target, "ellipses closing", "6 in 6 lines"},
        {1, Returned, Target, "ellipses after a line feed", "4 in 4 lines"},
        {1, Returned, Target, "ellipses before a line feed", "1 in 1 lines"},
        {1, Returned, Target, "dot runs of two or four or more", none},
        {1, Returned, Native, "inverted marks", none},
        {1, Returned, Target, "inverted marks", none},
        {1, Returned, Native, "leading spaces", ""},
        {1, Returned, Target, "leading spaces", ""},
        {1, Returned, Native, "trailing spaces", none},
        {1, Returned, Target, "trailing spaces", none},
        {1, Returned, Native, "double spaces", ""},
        {1, Returned, Target, "double spaces", ""},
        {1, Returned, Native, "beyond ASCII", QStringLiteral("èéë")},
        {1, Returned, Target, "beyond ASCII", QStringLiteral("Éàçèéêëô")},
        {1, Returned, Native, "length", "19 to 94"},
        {1, Returned, Target, "length", "18 to 110"},
    };
    for (const Row &r : rows)
        QTest::addRow("%s %s %s: %s", films()[r.film].name, r.form == Written ? "as written" : "as returned",
                      r.field == Native ? "native" : "target", r.measure)
            << r.film << int(r.form) << int(r.field) << QString::fromLatin1(r.measure) << r.expected;
    // Four more rows, both fields of both films, with the same expectation: no character above
    // 0xFF.
    for (int film = 0; film < films().size(); ++film)
        for (int field : {Native, Target})
            QTest::addRow("%s %s: beyond Latin-1", films()[film].name, field == Native ? "native" : "target")
                << film << int(Returned) << field << QStringLiteral("beyond Latin-1") << none;
}

void FilmStoriesTest::textMeasures()
{
    QFETCH(int, film);
    QFETCH(int, form);
    QFETCH(int, field);
    QFETCH(QString, measure);
    QFETCH(QString, expected);
    const StoryScriptPtr script = scriptOf(films()[film], Form(form));
    // QFETCH declares a local variable called measure that hides the function, so the call has to
    // be qualified with "::".
    QCOMPARE(::measure(*script, Field(field), measure), expected);
}

void FilmStoriesTest::breaksInBothTexts_data()
{
    QTest::addColumn<int>("film");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("bothCount");
    QTest::addColumn<QString>("nativeLines");
    // The null QString marks the native lines as unchecked, which the test tells apart from an
    // empty list. Of 93 native and 44 target lines with a marker, 43 coincide.
    QTest::newRow("Percy Jackson markers") << 0 << "||" << 43 << QString();
    QTest::newRow("Amelie line feeds") << 1 << "\n" << 6 << "1 7 8 9 11 13";
}

// Lines whose native and target texts both hold a break, as written.
void FilmStoriesTest::breaksInBothTexts()
{
    QFETCH(int, film);
    QFETCH(QString, mark);
    QFETCH(int, bothCount);
    QFETCH(QString, nativeLines);
    // The written form is needed here because the returned Percy Jackson texts no longer contain
    // "||".
    const StoryScriptPtr script = scriptOf(films()[film], Written);
    QList<int> both, native;
    for (int i = 0; i < script->size(); ++i) {
        const bool inNative = script->at(i).nativeText.contains(mark);
        if (inNative)
            native << i + 1;
        if (inNative && script->at(i).targetText.contains(mark))
            both << i + 1;
    }
    QCOMPARE(both.size(), bothCount);
    // Tests for null rather than empty, so that "" could still demand that no native line holds a
    // break. When lines are given, a break in the native text must come with one in the target
    // text; the reverse isn't required, as Amelie has 14 such targets and 6 such natives.
    if (!nativeLines.isNull()) {
        QCOMPARE(numbers(native), nativeLines);
        QCOMPARE(both, native);
    }
}

void FilmStoriesTest::targetChunks_data()
{
    QTest::addColumn<int>("film");
    QTest::addColumn<QString>("perLine");
    QTest::addColumn<QList<int>>("skipped");
    QTest::addColumn<QString>("outsideClass");
    QTest::addColumn<int>("emptyKeys");
    QTest::addColumn<int>("oneOutsideLetter");
    // The figures depend on each other: the line counts in the distribution add up to the 159
    // lines, and its "1:19" equals the 19 skipped line numbers. The 23 "¡" and 58 "¿" make the 81
    // inverted marks of textMeasures.
    QTest::newRow("Percy Jackson")
        << 0 << "1:19 2:14 3:17 4:14 5:21 6:23 7:14 8:15 9:5 10:6 11:5 12:5 14:1"
        << QList<int>{1, 2, 7, 50, 80, 83, 84, 89, 90, 91, 95, 101, 106, 109, 110, 111, 149, 152, 155}
        << QStringLiteral("!:23 ,:60 .:119 1:1 4:1 ?:58 ¡:23 ¿:58") << 1 << 0;
    // The six accented letters listed add up to the 17 in the last column (6 + 2 + 2 + 3 + 3 + 1).
    // The apostrophe and "é" occur in these texts but not in the list, since the letter class
    // accepts them.
    QTest::newRow("Amelie") << 1 << "3:2 4:2 5:3 6:1 7:1 8:6 10:1 13:2 16:1 17:1" << QList<int>{}
                            << QStringLiteral("\n:19 ,:16 -:4 .:72 0:1 1:3 2:3 3:3 4:1 5:1 6:1 7:2 8:3 9:3 "
                                              "à:6 ç:2 è:2 ê:3 ë:3 ô:1")
                            << 15 << 17;
}

// Chunks as the Scramble screens cut them, and the lookup keys they give.
void FilmStoriesTest::targetChunks()
{
    QFETCH(int, film);
    QFETCH(QString, perLine);
    QFETCH(QList<int>, skipped);
    QFETCH(QString, outsideClass);
    QFETCH(int, emptyKeys);
    QFETCH(int, oneOutsideLetter);
    const StoryScriptPtr script = films()[film].getter();
    QList<int> counts;
    QList<int> skips;
    QMap<QChar, int> outside;
    int empty = 0;
    int oneOutside = 0;
    for (int i = 0; i < script->size(); ++i) {
        const QString &target = script->at(i).targetText;
        const QStringList parts = chunks(target);
        counts << int(parts.size());
        // Splits the raw text, where a line feed doesn't separate words, while chunks() treats it
        // as a space. "a\nb" would be one piece here and two there, and the comparison below would
        // fail.
        const bool skip = target.split(QLatin1Char(' ')).size() < 2;
        if (skip)
            skips << i + 1;
        QCOMPARE(skip, parts.size() == 1);
        for (QChar c : target)
            if (!PLUtils::isLatinLetterClass(c))
                ++outside[c];
        for (const QString &chunk : parts) {
            QVERIFY2(!chunk.isEmpty(), qPrintable(QStringLiteral("line %1: blank chunk").arg(i + 1)));
            int letters = 0;
            // Counts letters in the Unicode sense that the Latin letter class rejects. A chunk may
            // hold at most one of them.
            for (QChar c : chunk)
                letters += c.isLetter() && !PLUtils::isLatinLetterClass(c);
            QVERIFY(letters <= 1);
            oneOutside += letters;
            // Skipped lines never reach a lookup.
            if (!skip && PLUtils::stripToWord(chunk).toLower().isEmpty())
                ++empty;
        }
    }
    QCOMPARE(distribution(counts), perLine);
    QCOMPARE(skips, skipped);
    // The last line must not be skipped. An empty script can't reach last() or max_element,
    // because the distribution compared above would already have failed and left the function.
    QVERIFY(counts.last() >= 2);
    QVERIFY(*std::max_element(counts.begin(), counts.end()) < 21);
    QStringList inventory;
    for (auto it = outside.begin(); it != outside.end(); ++it)
        inventory << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    QCOMPARE(inventory.join(QLatin1Char(' ')), outsideClass);
    QCOMPARE(empty, emptyKeys);
    QCOMPARE(oneOutside, oneOutsideLetter);
    const int firstPlayed = int(std::find_if(counts.begin(), counts.end(), [](int n) { return n > 1; }) - counts.begin()) + 1;
    QCOMPARE(firstPlayed, film == 0 ? 3 : 1);
}

// The main function creates a QCoreApplication, so the tests run without a display. The generated
// moc file has to be included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(FilmStoriesTest)
#include "tst_filmstories.moc"
