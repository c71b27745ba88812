/*
 * Runs the one-player game on a stepped clock and scripted random values, and checks which lines a
 * set holds, when each of the two fields gets its next line, and what pausing, focus loss and
 * empty script positions do to that. Each case builds its own SingleHarness, moves time with
 * advance and often reads positions(), which gives a field's line as its place in currentSet. A
 * set-start timer fills field 0 at 2 s and field 1 at 4 s. From then on each field changes every
 * 3.5 s, both taking the next place from one shared position that wraps at the end of the set.
 */
#include "quickmatch/quickmatchharness.h"
#include "platform/timer.h"
#include "support/realstories.h"

#include <QGuiApplication>
#include <random>

using namespace parolino;
using namespace parolino::test;

namespace {

// One step of a set's timeline and the set positions both fields offer
// after it ("-" for a blank field; empty: not checked).
struct Step {
    // Wait moves the clock; the other kinds act on the game at the current time without moving it.
    enum Kind { Wait, Pause, Resume, FocusLoss, Pick, NextSet } kind;
    // Milliseconds for Wait and the field number, 0 or 1, for Pick; the other kinds do not read
    // it.
    int arg;
    QString fields;
};

Step wait(int ms, const char *fields = "") { return {Step::Wait, ms, QLatin1String(fields)}; }
Step act(Step::Kind kind, int arg = 0, const char *fields = "") { return {kind, arg, QLatin1String(fields)}; }

} // namespace

// Lets a whole list of steps be one test data column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Step>)

// The one- and two-player games' shared core: sets, timers, pause, focus.
class QuickmatchCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnLineZeroWithBlankFields();
    // Qt Test pairs a slot with its rows by name: timeline_data fills the table and timeline runs
    // once for each row, so the two have to be renamed together.
    void timeline_data();
    void timeline();
    void lineSetsHoldTheLineToMatchAndDistinctLines_data();
    void lineSetsHoldTheLineToMatchAndDistinctLines();
    void emptyStorySaysItCannotPlay();
    void afterTheLastLineTheStoryBeginsAgain();
    void setsPassOverEmptyPositions_data();
    void setsPassOverEmptyPositions();
    void everyLineOfTheShippedScriptsOnce_data();
    void everyLineOfTheShippedScriptsOnce();
    void replacedTimersAreFreed();
    void aSetStartedFromATimersOwnTick();
    void textForms();
    void onlyTheTwoLayoutStatesAreSized();
};

void QuickmatchCoreTest::opensOnLineZeroWithBlankFields()
{
    SingleHarness h;
    QCOMPARE(h.c()->currentLineNum, 0);
    QCOMPARE(h.c()->roundNum, 1);
    QCOMPARE(h.c()->state(), AbstractQuickmatchComponent::SINGLE_NO_PIC);
    QCOMPARE(h.native(), QStringLiteral("native 1"));
    QCOMPARE(h.positions(), QStringLiteral("-,-"));
    QCOMPARE(h.c()->foreignLineNums, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(h.c()->currentSet, h.c()->foreignLineNums);
    QCOMPARE(h.c()->activeForeignLines(), 0);
    QVERIFY(h.c()->initNewFLSetTimer && h.c()->initNewFLSetTimer->running());
    // In an undisturbed set the first tick gives field 0 its line and the second gives field 1 its
    // own.
    QCOMPARE(h.c()->initNewFLSetTimer->repeatCount(), 2);
}

void QuickmatchCoreTest::timeline_data()
{
    // In the first row field 0 changes at 2, 5.5, 9 and 12.5 s and field 1 at 4, 7.5, 11 and 14.5
    // s, so the positions handed out are 0 to 5 and then 0 and 1 again. A wait of 1999 ms followed
    // by one of 1 ms pins a change to its exact millisecond.
    QTest::addColumn<QList<Step>>("steps");

    // Positions of the first set count from 0; later sets go on from where
    // the set before left the shared position.
    QTest::newRow("undisturbed set") << QList<Step>{
        wait(1999, "-,-"), wait(1, "0,-"), wait(1999, "0,-"), wait(1, "0,1"), wait(1500, "2,1"),
        wait(2000, "2,3"), wait(1500, "4,3"), wait(2000, "4,5"), wait(1500, "0,5"), wait(2000, "0,1")};
    // The first set used positions 0 and 1. The two new sets blank the fields but leave the shared
    // position alone, so field 0 opens on 2.
    QTest::newRow("next set in its first 2 s waits 2 s again") << QList<Step>{
        wait(4000, "0,1"), act(Step::NextSet, 0, "-,-"), wait(1000, "-,-"), act(Step::NextSet, 0, "-,-"),
        wait(1999, "-,-"), wait(1, "2,-")};
    // The second already waited is not credited: after Resume the first line takes a full 2 s
    // again.
    QTest::newRow("pause and resume in the first 2 s of the first set") << QList<Step>{
        wait(1000), act(Step::Pause), wait(60000, "-,-"), act(Step::Resume), wait(1999, "-,-"), wait(1, "0,-"),
        wait(2000, "0,1"), wait(1500, "2,1")};
    // Both fields own a timer left from the first set, and Resume starts those two. The lines then
    // arrive together after 3.5 s, field 0 taking position 2 and field 1 position 3, instead of 2
    // s apart.
    QTest::newRow("pause and resume early in a set with both old timers") << QList<Step>{
        wait(4000, "0,1"), act(Step::NextSet), wait(1000, "-,-"), act(Step::Pause), act(Step::Resume),
        wait(3499, "-,-"), wait(1, "2,3"), wait(3499, "2,3"), wait(1, "4,5")};
    // Field 0 already holds position 2 when the pause comes. Resume runs its timer and the one
    // field 1 kept from the first set, so both change 3.5 s later, to 3 and 4.
    QTest::newRow("pause between 2 s and 4 s with an old field 1 timer") << QList<Step>{
        wait(4000, "0,1"), act(Step::NextSet), wait(2500, "2,-"), act(Step::Pause), wait(9000, "2,-"),
        act(Step::Resume), wait(3499, "2,-"), wait(1, "3,4")};
    // Here field 1 has no earlier timer, so Resume gives it a full 2 s wait for its first line.
    // Field 0 restarts its 3.5 s at the same moment and changes 1.5 s after field 1 starts.
    QTest::newRow("pause between 2 s and 4 s of the first set") << QList<Step>{
        wait(2500, "0,-"), act(Step::Pause), wait(9000, "0,-"), act(Step::Resume), wait(1999, "0,-"),
        wait(1, "0,1"), wait(1500, "2,1")};
    // Focus loss stops field 0 but not the set-start timer. Its second tick, at 4 s, gives field 0
    // position 1 and sets it cycling again, while field 1 is still blank at 7.5 s.
    QTest::newRow("focus loss between 2 s and 4 s") << QList<Step>{
        wait(2500, "0,-"), act(Step::FocusLoss), wait(1499, "0,-"), wait(1, "1,-"), wait(3500, "2,-"),
        wait(60000, "")};
    // With both starts already behind it, the set stands still until Resume, which gives both
    // fields a full 3.5 s from the same moment.
    QTest::newRow("focus loss with both fields cycling") << QList<Step>{
        wait(4000, "0,1"), act(Step::FocusLoss), wait(60000, "0,1"), act(Step::Resume), wait(3499, "0,1"),
        wait(1, "2,3")};
    // Unpicked, field 1 would change at 7.5 s. The pick at 4.5 s restarts its timer, so it changes
    // at 8 s and next at 11.5 s, while field 0 keeps to 5.5 and 9 s.
    QTest::newRow("wrong pick keeps its field a full 3.5 s") << QList<Step>{
        wait(4500, "0,1"), act(Step::Pick, 1, "0,1"), wait(1000, "2,1"), wait(2499, "2,1"), wait(1, "2,3"),
        wait(1000, "4,3"), wait(2500, "4,5")};
    // The pick restarts the timer of field 1 alone. Field 0 stays on position 0, and field 1 takes
    // 2 and 3 in turn since nobody else draws on the shared position.
    QTest::newRow("wrong pick starts a field stopped by focus loss") << QList<Step>{
        wait(4500, "0,1"), act(Step::FocusLoss), act(Step::Pick, 1), wait(3499, "0,1"), wait(1, "0,2"),
        wait(3500, "0,3")};
}

void QuickmatchCoreTest::timeline()
{
    QFETCH(QList<Step>, steps);
    SingleHarness h;
    int n = 0;
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Wait: h.advance(step.arg); break;
        case Step::Pause: h.c()->pause(); break;
        case Step::Resume: h.c()->unpause(); break;
        case Step::FocusLoss: h.platform.display.loseFocus(); break;
        case Step::Pick: h.c()->onFieldPressed(step.arg); break;
        case Step::NextSet: h.c()->onNextButtonClicked(); break;
        }
        // Counted from 1, so that the failure message names the step by its place in the row.
        ++n;
        if (!step.fields.isEmpty())
            QVERIFY2(h.positions() == step.fields,
                     qPrintable(QStringLiteral("step %1 at %2 ms: %3, expected %4")
                                    .arg(n)
                                    .arg(h.platform.clock.now())
                                    .arg(h.positions(), step.fields)));
        // A field is never driven by more than its one timer.
        QVERIFY(h.c()->activeForeignLines() <= 2);
    }
}

void QuickmatchCoreTest::lineSetsHoldTheLineToMatchAndDistinctLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("stuckRandom");

    // A random source that keeps giving one value must not hang the draw.
    QTest::newRow("one line") << 1 << 0.0;
    QTest::newRow("two lines") << 2 << 0.0;
    // floor(0.99 * 5) is 4, so repeated draws give the last line again and again, yet the set has
    // to hold all five.
    QTest::newRow("five lines") << 5 << 0.99;
    QTest::newRow("exactly six lines") << 6 << 0.0;
    QTest::newRow("exactly six lines, other value") << 6 << 0.7;
    // Each draw of 0.5 points at line floor(0.5 * 300) = 150. One distractor can come from that,
    // and the other four have to be found in spite of the repeats.
    QTest::newRow("a long story") << 300 << 0.5;
}

void QuickmatchCoreTest::lineSetsHoldTheLineToMatchAndDistinctLines()
{
    QFETCH(int, lines);
    QFETCH(double, stuckRandom);
    SingleHarness h(plainScript(lines), false);
    // A story shorter than NUM_ITEMS gives a set of all its lines, not one filled up with repeats.
    const int size = std::min(lines, AbstractQuickmatchComponent::NUM_ITEMS);
    for (int set = 0; set < 8; ++set) {
        h.platform.random.script({stuckRandom});
        // Set 0 was drawn when the harness opened the game; the sets after it are drawn here.
        if (set > 0)
            h.c()->newSet();
        const QList<int> drawn = h.c()->foreignLineNums;
        QCOMPARE(drawn.size(), size);
        // foreignLineNums keeps the order of drawing, with the line to match in front. currentSet
        // is the shuffled copy, so it is compared only after sorting.
        QCOMPARE(drawn.first(), h.c()->currentLineNum);
        QList<int> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "a line twice in a set");
        QVERIFY(sorted.first() >= 0 && sorted.last() < lines);
        QList<int> shuffled = h.c()->currentSet;
        std::sort(shuffled.begin(), shuffled.end());
        QCOMPARE(shuffled, sorted);
        // The fields go on offering lines of the set.
        h.advance(20000);
        // Both fields have had a line since 4 s at the latest, so lineNum() is that of a real
        // line.
        for (int f = 0; f < 2; ++f)
            QVERIFY(drawn.contains(h.field(f)->lineNum()));
    }
}

void QuickmatchCoreTest::emptyStorySaysItCannotPlay()
{
    SingleHarness h(StoryScript{}, false);
    QVERIFY(h.c()->cannotPlay());
    QVERIFY(!h.native().isEmpty());
    h.advance(60000);
    // Asking for the next set must not start a timer either, which the pending count below
    // confirms.
    h.c()->onNextButtonClicked();
    h.advance(60000);
    QCOMPARE(h.positions(), QStringLiteral("-,-"));
    QCOMPARE(h.c()->activeForeignLines(), 0);
    QCOMPARE(h.platform.clock.pendingCount(), 0);
}

void QuickmatchCoreTest::afterTheLastLineTheStoryBeginsAgain()
{
    SingleHarness h(plainScript(7));
    for (int i = 1; i < 7; ++i)
        h.c()->newSet();
    QCOMPARE(h.c()->currentLineNum, 6);
    QCOMPARE(h.native(), QStringLiteral("native 7"));
    h.c()->newSet();
    QCOMPARE(h.c()->currentLineNum, 0);
    QCOMPARE(h.c()->foreignLineNums.first(), 0);
}

namespace {

// floor(random * count) gives `index`.
double drawOf(int index, int count)
{
    // The half aims at the middle of the index's range, so rounding cannot tip the product into a
    // neighbour: drawOf(4, 9) is 0.5, and floor(0.5 * 9) is 4.
    return (index + 0.5) / count;
}

// What every set of a script with holes keeps to: the line to match and
// the lines drawn hold lines, distinct, as many as a set takes or the story
// has; the fields offer only those.
template <typename Harness>
void checkSet(Harness &h, const StoryScript &script)
{
    const QList<int> drawn = h.c()->foreignLineNums;
    // Empty positions do not count towards the size: "x.x.x" has five positions but gives sets of
    // three.
    QCOMPARE(drawn.size(), std::min(AbstractQuickmatchComponent::NUM_ITEMS, storylines::playableCount(script)));
    QCOMPARE(drawn.first(), h.c()->currentLineNum);
    for (int index : drawn)
        QVERIFY2(storylines::playable(script, index), qPrintable(QStringLiteral("drew position %1").arg(index)));
    // The QSet drops repeats, so equal sizes mean that no line was drawn twice.
    QCOMPARE(QSet<int>(drawn.cbegin(), drawn.cend()).size(), drawn.size());
    // This leaves the clock 4 s into the set, with both fields started. Callers that go on timing
    // the set have to count from there.
    h.advance(2000 + 2000);
    for (int f = 0; f < 2; ++f)
        QVERIFY(drawn.contains(h.field(f)->lineNum()));
}

} // namespace

void QuickmatchCoreTest::setsPassOverEmptyPositions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<double>>("draws");  // for the first set's distractors
    QTest::addColumn<QList<int>>("firstSet");  // as drawn
    QTest::addColumn<QList<int>>("toMatch");   // the line to match, set after set

    // Positions 1 and 4 are drawn first and drawn again.
    QTest::newRow("holes drawn again")
        << "x.xx.xxxx"
        << QList<double>{drawOf(1, 9), drawOf(4, 9), drawOf(2, 9), drawOf(3, 9), drawOf(5, 9), drawOf(6, 9), drawOf(7, 9)}
        << QList<int>{0, 2, 3, 5, 6, 7} << QList<int>{0, 2, 3, 5, 6, 7, 8, 0};
    // Three lines in five positions: a set of the three.
    QTest::newRow("fewer lines than a set, more positions")
        << "x.x.x" << QList<double>{drawOf(1, 5), drawOf(4, 5), drawOf(3, 5), drawOf(2, 5)} << QList<int>{0, 4, 2}
        << QList<int>{0, 2, 4, 0};
    QTest::newRow("holes open and end the story")
        << "..xxxxxxx.." << QList<double>{drawOf(0, 11), drawOf(3, 11), drawOf(10, 11), drawOf(4, 11),
                                          drawOf(5, 11), drawOf(6, 11), drawOf(7, 11)}
        << QList<int>{2, 3, 4, 5, 6, 7} << QList<int>{2, 3, 4, 5, 6, 7, 8, 2};
}

void QuickmatchCoreTest::setsPassOverEmptyPositions()
{
    QFETCH(QString, pattern);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, firstSet);
    QFETCH(QList<int>, toMatch);
    const StoryScript script = holedScript(pattern);
    QList<double> values = draws;
    for (int i = 0; i < AbstractQuickmatchComponent::NUM_ITEMS; ++i)
        values.append(0.0); // the shuffle keeps the drawn order
    // No draws are scripted at construction, because the values for this row have to meet the draw
    // made by enterLine below.
    SingleHarness h(script, false);
    h.platform.random.script(values);
    h.c()->enterLine(storylines::nextPlayable(script, 0)); // the same first set, under the scripted draws
    QCOMPARE(h.c()->foreignLineNums, firstSet);
    for (qsizetype set = 0; set < toMatch.size(); ++set) {
        if (set > 0)
            h.c()->onNextButtonClicked();
        QCOMPARE(h.c()->currentLineNum, toMatch[set]);
        // The text is numbered by position in the script, empty positions included.
        QCOMPARE(h.native(), QStringLiteral("native %1").arg(toMatch[set] + 1));
        checkSet(h, script);
    }
}

void QuickmatchCoreTest::everyLineOfTheShippedScriptsOnce_data()
{
    realStoryRows();
}

void QuickmatchCoreTest::everyLineOfTheShippedScriptsOnce()
{
    QFETCH(QString, story);
    const GlossRestorer restore;
    const RealStory real = realStory(story);
    // A fixed seed repeats the same draws on each run, so a failing set can be reproduced.
    std::minstd_rand generator(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    auto someDraws = [&] {
        QList<double> values;
        // The harness scripts eleven values for a set, five draws and six for the shuffle. The
        // rest are spare for draws that hit a line already taken or an empty position.
        for (int i = 0; i < 40; ++i)
            values.append(uniform(generator));
        return values;
    };
    SingleHarness h(real.script, false);
    real.configure(*h.app);
    const QList<int> lines = storylines::playableIndices(real.script);
    // Runs one set more than there are playable lines, so that the last one has to be back at the
    // first line.
    for (qsizetype set = 0; set <= lines.size(); ++set) {
        h.platform.random.script(someDraws());
        if (set > 0)
            h.c()->onNextButtonClicked();
        // Through the story once, then from its start again.
        QCOMPARE(h.c()->currentLineNum, lines[set % lines.size()]);
        checkSet(h, real.script);
        // The line to match comes up by 11 s; a pick of it plays its audio.
        int right = -1;
        // The six places of a set are handed out at 2, 4, 5.5, 7.5, 9 and 11 s, so by 11 s each
        // has been offered, wherever the shared position started. checkSet has already used the
        // first 4 s, and the changes all fall on half seconds.
        for (int ms = 4000; right < 0 && ms <= 11000; ms += 500) {
            for (int f = 0; f < 2; ++f)
                if (h.field(f)->hasLine() && h.field(f)->isCorrect)
                    right = f;
            if (right < 0)
                h.advance(500);
        }
        QVERIFY(right >= 0);
        h.c()->onFieldPressed(right);
        QCOMPARE(h.lastChannel()->sound()->path(), SingleHarness::path(h.c()->currentLineNum + 1));
    }
    // The pause menu numbers the last line by its position, out of the
    // script's length.
    h.c()->enterLine(lines.last());
    QuickmatchPauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->lineNumButton->lineNum(), lines.last() + 1);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/%1").arg(real.script.size()));
}

void QuickmatchCoreTest::replacedTimersAreFreed()
{
    SingleHarness h;
    for (int i = 0; i < 50; ++i) {
        // Five seconds take the set past both field starts, so the set-start timer and both field
        // timers have been in use before Next replaces them.
        h.advance(5000);
        h.c()->onNextButtonClicked();
    }
    // One set-start timer and at most two field timers ever exist.
    QVERIFY2(h.timerObjects() <= 3, qPrintable(QString::number(h.timerObjects())));
    QVERIFY(h.platform.clock.pendingCount() <= 3);
}

void QuickmatchCoreTest::aSetStartedFromATimersOwnTick()
{
    SingleHarness h;
    // A QPointer becomes null when its object is deleted, which lets the test tell a timer that is
    // stopped from one that is gone.
    QPointer<Timer> ticking = h.c()->initNewFLSetTimer;
    QVERIFY(ticking);
    int sets = 0;
    QObject::connect(ticking, &Timer::timer, h.c(), [&] {
        ++sets;
        h.c()->newSet();
    });
    // Its first tick starts the next set, which replaces it.
    h.advance(AbstractQuickmatchComponent::TIME_BETWEEN_FIELD_STARTS);
    QCOMPARE(sets, 1);
    QCOMPARE(h.c()->currentLineNum, 1);
    QVERIFY(h.c()->initNewFLSetTimer && h.c()->initNewFLSetTimer != ticking);
    QVERIFY(h.c()->initNewFLSetTimer->running());
    // The old timer is still emitting its signal when newSet replaces it, so it may not be deleted
    // on the spot. It is stopped and taken from its parent first, and dies with the deferred
    // deletes handled below.
    QVERIFY(ticking && !ticking->running() && ticking->parent() == nullptr);
    QVERIFY2(h.timerObjects() <= 3, qPrintable(QString::number(h.timerObjects())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ticking);
    // The new set runs on as any other.
    h.advance(AbstractQuickmatchComponent::TIME_BETWEEN_FIELD_STARTS);
    // The lambda hangs on the replaced timer alone, so ticks of the new one do not count.
    QCOMPARE(sets, 1);
    QVERIFY(h.field(0)->hasLine());
}

void QuickmatchCoreTest::textForms()
{
    // A field keeps a purple opener of a target text, nothing else of the spans.
    QCOMPARE(LineSelector::offeredText(QStringLiteral("Le_vieil <font color='#0000aa'>homme</font> <font color='#333399'>dit")),
             QStringLiteral("Le vieil homme <font color='#333399'>dit"));
    // The native-line box and a wrong pick show no span at all.
    StoryScript script = plainScript(20);
    // Mixes closed spans, one span left open and underscores inside and outside them. All the tags
    // have to go and each underscore becomes a space.
    script[0].nativeText = QStringLiteral("<font color='#333399'>The_old</font> man <font color='#0000aa'>said</font>_so, "
                                          "<font color='#333399'>far_away.");
    script[1].targetText = QStringLiteral("Il_est <font color='#0000aa'>parti</font>.");
    SingleHarness h(script);
    QCOMPARE(h.native(), QStringLiteral("The old man said so, far away."));
    h.advance(4000);
    QCOMPARE(h.shown(1), QStringLiteral("Il est parti."));
    QVERIFY(!h.field(1)->textArea->htmlText().contains(QLatin1String("0000aa"), Qt::CaseInsensitive));
}

void QuickmatchCoreTest::onlyTheTwoLayoutStatesAreSized()
{
    SingleHarness h;
    // The one-player game itself opens in SINGLE_NO_PIC; adjustSizes answers the SINGLE state with
    // a GameError instead of a layout.
    h.c()->setState(AbstractQuickmatchComponent::SINGLE);
    QVERIFY_THROWS_EXCEPTION(GameError, h.c()->adjustSizes());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(QuickmatchCoreTest)
#include "tst_quickmatchcore.moc"
