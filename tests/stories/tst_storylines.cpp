/*
 * Checks how the storylines functions step over empty positions in a script. Each row writes a
 * script as a short pattern, which scriptOf turns into records, and steps() runs five queries on
 * it. Indices in the results refer to the whole script, gaps included, and -1 means that no
 * playable line is left.
 */
#include "stories/storylines.h"

#include <QTest>

using namespace parolino;

Q_DECLARE_METATYPE(QList<int>)

class StoryLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

// A script as a pattern: 'x' a line, '.' an empty position.
static StoryScript scriptOf(const QString &pattern)
{
    StoryScript script;
    for (QChar c : pattern)
        script.append(c == QLatin1Char('x') ? MovieLine{QStringLiteral("a"), QStringLiteral("b"), false, -1} : MovieLine{});
    return script;
}

void StoryLinesTest::steps_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");
    // The search includes from itself, so a playable start is its own answer, whereas
    // playableAfter begins behind it.
    QTest::addColumn<int>("next");      // nextPlayable(from)
    QTest::addColumn<int>("after");     // playableAfter(from)
    QTest::addColumn<int>("afterTwo");  // playableAfter(from, 2)
    QTest::addColumn<QList<int>>("all");
    QTest::addColumn<int>("count");     // playableCount
    QTest::newRow("no holes") << "xxxx" << 1 << 1 << 2 << 3 << QList<int>{0, 1, 2, 3} << 4;
    // From 1 the next line is 3, since 2 is a gap; a second step finds nothing and gives -1.
    QTest::newRow("across a hole") << "xx.x" << 1 << 1 << 3 << -1 << QList<int>{0, 1, 3} << 3;
    QTest::newRow("from a hole") << "x..xx" << 1 << 3 << 3 << 4 << QList<int>{0, 3, 4} << 3;
    QTest::newRow("holes at the end") << "xx.." << 1 << 1 << -1 << -1 << QList<int>{0, 1} << 2;
    // A start beyond the script is allowed and gives -1.
    QTest::newRow("past the end") << "xx" << 5 << -1 << -1 << -1 << QList<int>{0, 1} << 2;
    QTest::newRow("empty script") << "" << 0 << -1 << -1 << -1 << QList<int>{} << 0;
}

void StoryLinesTest::steps()
{
    QFETCH(QString, pattern);
    QFETCH(int, from);
    const StoryScript script = scriptOf(pattern);
    // QTEST compares the value with the named column of the current row, so that column needs no
    // QFETCH.
    QTEST(storylines::nextPlayable(script, from), "next");
    QTEST(storylines::playableAfter(script, from), "after");
    QTEST(storylines::playableAfter(script, from, 2), "afterTwo");
    QTEST(storylines::playableIndices(script), "all");
    QTEST(storylines::playableCount(script), "count");
}

QTEST_GUILESS_MAIN(StoryLinesTest)
#include "tst_storylines.moc"
