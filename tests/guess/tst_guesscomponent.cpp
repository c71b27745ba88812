/*
 * Plays the Guess the Next Line component through GuessHarness and checks its boxes, hints,
 * streak, summary and audio along the way. A round has a given line, the line after it as the
 * answer, and up to two other lines as distractors; a right pick opens the summary, and continuing
 * from there starts the next round. Random draws come through the shared pointer PLUtils::random,
 * so the tests script, queue or seed them to control which lines land in which box. Indices count
 * from 0 while the texts and sound paths count from 1, so index 5 shows as "cible 6".
 */
#include "guess/guessharness.h"
#include "core/gameerror.h"
#include "glossary/plutils.h"
#include "support/realstories.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>

using namespace parolino;
using namespace parolino::test;

namespace {

// Uniform draws from a fixed seed, for long plays.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

// Hands out its queue of draws, then 0.
class DrawQueue : public RandomSource
{
public:
    QList<double> values;
    // Draws are taken out of the queue, so what is left in values tells a test which draws were
    // not used.
    double next() override { return values.isEmpty() ? 0.0 : values.takeFirst(); }
};

// Puts a source in place of the scripted one for as long as it lives.
template <typename Source>
class Installed : public Source
{
public:
    // The previous pointer is saved before the body swaps this object in. The tests declare it
    // after the harness, so the harness's first round does not draw from it, and it is destroyed
    // before the harness is.
    template <typename... Args>
    explicit Installed(Args &&...args) : Source(std::forward<Args>(args)...), m_previous(PLUtils::random)
    {
        PLUtils::random = this;
    }
    // Restores the saved pointer, so nested instances must end in reverse order, as locals in one
    // scope do. Any other order would leave PLUtils::random pointing to a destroyed source.
    ~Installed() { PLUtils::random = m_previous; }

private:
    RandomSource *m_previous;
};
using SeededDraws = Installed<SeededRandom>;

enum class Hint { Translation, NextLine };

// Both branches are cast to the common base so that the conditional has a single type and a test
// can treat either button alike.
AbstractHint *button(GuessHarness &h, Hint hint)
{
    return hint == Hint::Translation ? static_cast<AbstractHint *>(h.c()->translateHint)
                                     : static_cast<AbstractHint *>(h.c()->nextLineHint);
}

int cooldown(GuessHarness &h, Hint hint)
{
    return hint == Hint::Translation ? h.c()->translationCooldown() : h.c()->nextLineCooldown();
}

// Goes through the component's click handlers, so the refusals for a button that is not ready or a
// round that is over apply here too.
void press(GuessHarness &h, Hint hint)
{
    if (hint == Hint::Translation)
        h.c()->onTranslationButtonClicked();
    else
        h.c()->onHintButtonClicked();
}

} // namespace

// Makes Hint usable as a test data column, so that one test body can run for both buttons. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Hint)

class GuessComponentTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstLineWithItsAudio();
    void textForms();
    void candidateBoxesAreTheGamesToFill();
    void candidateDraw_data();
    void candidateDraw();
    void candidatesStayDistinctOverLongPlay();
    void answerLandsInBoxZeroOnceInFour();
    void wrongPicks();
    void streakLabel_data();
    void streakLabel();
    void hintRechargesOverThreeRounds_data();
    void hintRechargesOverThreeRounds();
    void hintsThatShowNothing_data();
    void hintsThatShowNothing();
    void bothHintsInOneRound();
    void nextLineHintSkipsALine();
    void cooldownOutsideItsLevelsIsRefused_data();
    void cooldownOutsideItsLevelsIsRefused();
    void endOfStory_data();
    void endOfStory();
    void shortStories_data();
    void shortStories();
    void storyOfOneLineHasNoRound();
    void roundsPassOverEmptyPositions_data();
    void roundsPassOverEmptyPositions();
    void everyLineOfTheShippedScriptsOnce_data();
    void everyLineOfTheShippedScriptsOnce();
    void rightPickSwapsGivenAudioForAnswerAudio();
    void roundFromTheSummaryStartsSilent();
    void storyWithoutAudioPlaysNothing();
};

void GuessComponentTest::opensOnTheFirstLineWithItsAudio()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    QVERIFY(h.c());
    QCOMPARE(h.c()->lineNum, 0);
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::DEFAULT);
    QCOMPARE(h.given(), QStringLiteral("cible 1"));
    QCOMPARE(h.hint(), QString());
    QCOMPARE(h.candidates(), (QList<int>{5, 7, 1}));
    QCOMPARE(h.c()->correctTA, 2);
    QCOMPARE(h.box(0)->text(), QStringLiteral("cible 6"));
    QCOMPARE(h.box(0)->textArea->flowColor(), std::optional<QRgb>(SelectionArea::DEFAULT_COLOR));
    QCOMPARE(GuessHarness::shownLevel(h.c()->translateHint), int(AbstractHint::READY_TO_USE));
    QCOMPARE(GuessHarness::shownLevel(h.c()->nextLineHint), int(AbstractHint::READY_TO_USE));
    QCOMPARE(h.c()->translationCooldown(), 0);
    QCOMPARE(h.c()->nextLineCooldown(), 0);
    QVERIFY(!h.c()->inARowLabel->isVisible());
    QCOMPARE(h.platform.audio.createdSounds, QStringList{GuessHarness::path(1)});
    QCOMPARE(h.playing(), QList<FakeChannel *>{h.channelOf(1)});
    QCOMPARE(h.channelOf(1)->startPosition(), 0);
}

void GuessComponentTest::candidateBoxesAreTheGamesToFill()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    // QML may read a box's line and text, never write them.
    QVERIFY(!h.box(0)->setProperty("lineNum", 3));
    QVERIFY(!h.box(0)->setProperty("text", QStringLiteral("other")));
    QCOMPARE(h.box(0)->property("lineNum").toInt(), 5);
    QCOMPARE(h.box(0)->property("text").toString(), QStringLiteral("cible 6"));
}

void GuessComponentTest::textForms()
{
    // Joiners and a colour span on both sides of every line.
    StoryScript script;
    // The underscores must show as spaces: "Le_vieil" with "homme_1." reads "Le vieil homme 1." on
    // screen. The colour span must survive in some places and be dropped in others, which the
    // checks below tell apart.
    for (int i = 1; i <= 6; ++i)
        script.append(MovieLine{QStringLiteral("<font color='#333399'>The_old</font> man_%1.").arg(i),
                                QStringLiteral("<font color='#333399'>Le_vieil</font> homme_%1.").arg(i), true, -1});
    // Line 2 answers on box 0.
    GuessHarness h(script, {0.55, 0.75, 0.9, 0.0, 0.0});
    // Looks for the span's colour in the HTML, because text() gives the line without its markup
    // and would read the same either way.
    auto spanKept = [](TopLineDisplay *area) { return area->textArea->htmlText().contains(QLatin1String("#333399")); };
    const QString target1 = QStringLiteral("Le vieil homme 1.");

    QCOMPARE(h.given(), target1);
    QVERIFY(!spanKept(h.c()->currentLineArea));
    QCOMPARE(h.box(0)->text(), QStringLiteral("Le vieil homme 2."));
    QVERIFY(h.box(0)->textArea->htmlText().contains(QLatin1String("#333399")));

    h.c()->onHintButtonClicked();
    QCOMPARE(h.hint(), QStringLiteral("Le vieil homme 3."));
    QVERIFY(!spanKept(h.c()->translationHintArea));
    auto hintColor = [&] { return h.c()->translationHintArea->textArea->flowColor(); };
    QCOMPARE(hintColor(), std::optional<QRgb>(GuessTheNextLineComponent::HINT_TARGET_COLOR));

    // The box is fetched before the pick, and the same box is then read again: a wrong pick keeps
    // its line but shows it in the native language, without the span and in the incorrect colour.
    SelectionArea *wrong = h.box(h.wrongBox());
    h.c()->onSelectionMade(h.wrongBox());
    QCOMPARE(wrong->text(), QStringLiteral("The old man %1.").arg(wrong->lineNum() + 1));
    QVERIFY(!wrong->textArea->htmlText().contains(QLatin1String("#333399")));
    QCOMPARE(wrong->textArea->flowColor(), std::optional<QRgb>(SelectionArea::INCORRECT_COLOR));

    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::SUMMARY_NO_IMAGE);
    QCOMPARE(h.given(), target1);
    QVERIFY(spanKept(h.c()->currentLineArea));
    QCOMPARE(h.hint(), QStringLiteral("The old man 1."));
    QVERIFY(!spanKept(h.c()->translationHintArea));
    QCOMPARE(hintColor(), std::optional<QRgb>(GuessTheNextLineComponent::HINT_NATIVE_COLOR));
    QCOMPARE(h.c()->summaryArea0->text(), QStringLiteral("Le vieil homme 2."));
    QVERIFY(!spanKept(h.c()->summaryArea0));
    QCOMPARE(h.c()->summaryArea1->text(), QStringLiteral("The old man 2."));
    QVERIFY(!spanKept(h.c()->summaryArea1));

    // Leaving the summary: colours back to default, then new lines in play.
    h.c()->onSummaryContinueClicked();
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::DEFAULT);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(h.box(i)->showingTargetLang);
        QCOMPARE(h.box(i)->textArea->flowColor(), std::optional<QRgb>(SelectionArea::DEFAULT_COLOR));
    }
    // Every text stands centred, not only the first one shown.
    for (ScaleTextArea *area : {h.c()->currentLineArea->textArea, h.box(0)->textArea, h.c()->summaryArea1->textArea})
        QVERIFY(area->htmlText().contains(QLatin1String("align=\"center\"")));
}

void GuessComponentTest::candidateDraw_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("boxes");

    // Ten lines: a draw r picks line floor(10 r). After the two distractors
    // the shuffle takes three draws.
    QTest::newRow("first draws stand") << 3 << QList<double>{0.05, 0.85, 0.0, 0.0, 0.0} << QList<int>{0, 8, 4};
    // Traced: 0.35 gives 3, the given line, and 0.45 gives 4, the answer, so both are refused and
    // 0.62 gives 6. Then 0.31 gives 3 again and is refused, and 0.99 gives 9. Three zeros keep the
    // order 6, 9, 4.
    QTest::newRow("given and answer lines drawn again") << 3 << QList<double>{0.35, 0.45, 0.62, 0.31, 0.99, 0.0, 0.0, 0.0}
                                                        << QList<int>{6, 9, 4};
    // The first 0.2 gives 2. The second distractor then meets 2, already taken, 0, the given line,
    // and 2 once more, before 0.9 gives 9.
    QTest::newRow("second equal to the first drawn again") << 0 << QList<double>{0.2, 0.2, 0.0, 0.25, 0.9, 0.0, 0.0, 0.0}
                                                           << QList<int>{2, 9, 1};
    QTest::newRow("answer to box 0") << 5 << QList<double>{0.1, 0.2, 0.75, 0.0, 0.0} << QList<int>{6, 1, 2};
    QTest::newRow("answer to box 1") << 5 << QList<double>{0.1, 0.2, 0.0, 0.5, 0.0} << QList<int>{1, 6, 2};
    QTest::newRow("answer to box 2, second first") << 5 << QList<double>{0.1, 0.2, 0.3, 0.0, 0.0} << QList<int>{2, 1, 6};
}

void GuessComponentTest::candidateDraw()
{
    QFETCH(int, given);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, boxes);

    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    // Installed after the harness has made its opening round, so the queue serves just the round
    // that gotoLine starts.
    Installed<DrawQueue> queue;
    queue.values = draws;
    h.c()->gotoLine(given);

    // An empty queue shows that the round took at least as many draws as the row lists, so the
    // refused ones were really drawn.
    QCOMPARE(queue.values, QList<double>{});
    QCOMPARE(h.c()->lineNum, given);
    QCOMPARE(h.candidates(), boxes);
    QCOMPARE(h.box(h.c()->correctTA)->lineNum(), given + 1);
}

void GuessComponentTest::candidatesStayDistinctOverLongPlay()
{
    GuessHarness h(plainScript(12));
    // A fixed seed makes a failure repeatable. Twelve lines give 11 rounds per pass, because the
    // last line is an answer but never a given line here, so 300 rounds wrap to the start 27
    // times.
    SeededDraws seeded(20270102);
    for (int round = 0; round < 300; ++round) {
        const int n = h.c()->lineNum;
        const QList<int> lines = h.candidates();
        QCOMPARE(QSet<int>(lines.begin(), lines.end()).size(), 3);
        QCOMPARE(lines.count(n + 1), 1);
        QVERIFY(!lines.contains(n));
        for (int line : lines)
            QVERIFY(line >= 0 && line < 12);
        QCOMPARE(lines.at(h.c()->correctTA), n + 1);
        h.winRound();
    }
}

void GuessComponentTest::answerLandsInBoxZeroOnceInFour()
{
    // Over an even grid of the two shuffle draws that matter, the answer
    // (the shuffle's last input) lands in box 0 a quarter of the time.
    GuessHarness h(plainScript(10));
    QList<int> landed(3, 0);
    Installed<DrawQueue> grid;
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            // The same distractors are drawn each time, and the first two shuffle draws sit in the
            // middle of eighths: 0.0625, 0.1875 and so on up to 0.9375.
            grid.values = {0.55, 0.75, (a + 0.5) / 8, (b + 0.5) / 8, 0.0};
            h.c()->gotoLine(0);
            ++landed[h.c()->correctTA];
        }
    }
    // Of the eight first draws just 0.8125 and 0.9375 exceed 0.75, and with eight second draws
    // each they make the 16 rounds for box 0. The other 48 rounds split evenly between boxes 1 and
    // 2.
    QCOMPARE(landed, (QList<int>{16, 24, 24}));
}

void GuessComponentTest::wrongPicks()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    // Two wins give a streak of 2 to lose, so the reset of currentInARow can be seen while
    // topInARow keeps its 2.
    h.winRound();
    h.winRound();
    QCOMPARE(h.c()->currentInARow, 2);

    const int first = h.wrongBox();
    SelectionArea *red = h.box(first);
    const int redLine = red->lineNum();
    h.c()->onSelectionMade(first);
    QCOMPARE(h.c()->numIncorrect, 1);
    QCOMPARE(h.c()->currentInARow, 0);
    QVERIFY(!red->showingTargetLang);
    QCOMPARE(red->text(), QStringLiteral("native %1").arg(redLine + 1));

    // A red box takes no more picks and counts nothing.
    h.c()->onSelectionMade(first);
    QCOMPARE(h.c()->numIncorrect, 1);
    QCOMPARE(red->text(), QStringLiteral("native %1").arg(redLine + 1));
    QCOMPARE(red->textArea->flowColor(), std::optional<QRgb>(SelectionArea::INCORRECT_COLOR));

    // The red box is skipped, because a second pick on it would count nothing and numIncorrect
    // would stay at 1.
    h.c()->onSelectionMade(h.wrongBox(first));
    QCOMPARE(h.c()->numIncorrect, 2);
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::DEFAULT);

    // The right pick still counts after wrong ones in the same round: two earlier wins and this
    // one make 3, while the streak restarts at 1.
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->numCorrect, 3);
    QCOMPARE(h.c()->currentInARow, 1);
    QCOMPARE(h.c()->topInARow, 2);
    QCOMPARE(h.c()->state(), GuessTheNextLineComponent::SUMMARY_NO_IMAGE);

    // Summary boxes are hidden: a pick there changes nothing.
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->numCorrect, 3);
    // Box indices run from 0 to 2. One past the end is an error, even in the summary, and not a
    // pick that is quietly ignored.
    QVERIFY_THROWS_EXCEPTION(GameError, h.c()->onSelectionMade(3));
}

void GuessComponentTest::streakLabel_data()
{
    QTest::addColumn<int>("streak");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("popIns");

    // The label first shows at a streak of 10 and pops in again at 15 and 20. In between it just
    // counts on, so 14 still has one pop and 20 has three.
    QTest::newRow("5: hidden") << 5 << false << 0;
    QTest::newRow("9: hidden") << 9 << false << 0;
    QTest::newRow("10: pops in") << 10 << true << 1;
    QTest::newRow("11: counts on, no pop") << 11 << true << 1;
    QTest::newRow("14") << 14 << true << 1;
    QTest::newRow("15: pops again") << 15 << true << 2;
    QTest::newRow("20") << 20 << true << 3;
}

void GuessComponentTest::streakLabel()
{
    QFETCH(int, streak);
    QFETCH(bool, shown);
    QFETCH(int, popIns);

    // Forty lines leave room for 20 wins without coming to the end of the story.
    GuessHarness h(plainScript(40));
    SeededDraws seeded(7);
    QSignalSpy pops(h.c(), &GuessTheNextLineComponent::inARowPopIn);
    double scaleAtLastPop = -1;
    // The scale is read inside the handler, at the moment of the signal, because the pop-in must
    // start from 0.1.
    connect(h.c(), &GuessTheNextLineComponent::inARowPopIn, this,
            [&] { scaleAtLastPop = h.c()->inARowLabel->scale(); });
    for (int i = 0; i < streak; ++i)
        h.winRound();
    ScaleTextArea *label = h.c()->inARowLabel;
    QCOMPARE(h.c()->currentInARow, streak);
    QCOMPARE(label->isVisible(), shown);
    // The text follows the streak even while the label is hidden, so the rows for 5 and 9 check it
    // too.
    QCOMPARE(label->text(), QStringLiteral("%1 in a Row!").arg(streak));
    QCOMPARE(pops.size(), popIns);
    if (popIns > 0) {
        QCOMPARE(scaleAtLastPop, 0.1);
        QCOMPARE(pops.last().at(0).toDouble(), 0.5);
        QCOMPARE(label->property("shadowColor").value<QColor>(), QColor(0x99, 0x99, 0xAA));
    }

    // Any wrong pick hides it.
    h.c()->onSelectionMade(h.wrongBox());
    QVERIFY(!label->isVisible());
    QCOMPARE(h.c()->topInARow, streak);
}

void GuessComponentTest::hintRechargesOverThreeRounds_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::newRow("translation") << Hint::Translation;
    QTest::newRow("next line") << Hint::NextLine;
}

void GuessComponentTest::hintRechargesOverThreeRounds()
{
    QFETCH(Hint, hint);
    GuessHarness h(plainScript(30));
    SeededDraws seeded(11);
    AbstractHint *b = button(h, hint);

    press(h, hint);
    QVERIFY(!h.hint().isEmpty());
    QCOMPARE(cooldown(h, hint), 3);
    QCOMPARE(GuessHarness::shownLevel(b), int(AbstractHint::EMPTY));

    // The pictures expected after one, two and three won rounds, in step with the cooldown going
    // 3, 2, 1, 0. Just the last one allows a new press.
    const int levels[] = {AbstractHint::ONE_ROUND_PASSED, AbstractHint::TWO_ROUND_PASSED, AbstractHint::READY_TO_USE};
    for (int round = 1; round <= 3; ++round) {
        h.winRound();
        QCOMPARE(cooldown(h, hint), 3 - round);
        QCOMPARE(GuessHarness::shownLevel(b), levels[round - 1]);
        if (round < 3) {
            // Not ready: shows nothing and keeps its cooldown.
            press(h, hint);
            QCOMPARE(h.hint(), QString());
            QCOMPARE(cooldown(h, hint), 3 - round);
            QVERIFY(!h.c()->hintUsedThisRound);
        }
    }
    // At cooldown 0 the hint works again, and using it starts the full three rounds anew.
    press(h, hint);
    QVERIFY(!h.hint().isEmpty());
    QCOMPARE(cooldown(h, hint), 3);
}

void GuessComponentTest::hintsThatShowNothing_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::newRow("translation") << Hint::Translation;
    QTest::newRow("next line") << Hint::NextLine;
}

void GuessComponentTest::hintsThatShowNothing()
{
    // In the summary a hint shows nothing, ages nothing and marks nothing.
    QFETCH(Hint, hint);
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    h.c()->onSelectionMade(h.c()->correctTA);
    press(h, hint);
    // This text comes from the summary itself, which shows the given line in the native language;
    // the press must leave it as it is.
    QCOMPARE(h.hint(), QStringLiteral("native 1"));
    QCOMPARE(h.c()->translationCooldown(), 0);
    QCOMPARE(h.c()->nextLineCooldown(), 0);
    QVERIFY(!h.c()->hintUsedThisRound);
    h.c()->onSummaryContinueClicked();
    QCOMPARE(h.c()->lineNum, 1);
}

// The two hints share one text area, so the second replaces the first. Each keeps its own
// cooldown, and using one does not block the other in the same round.
void GuessComponentTest::bothHintsInOneRound()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    h.c()->onTranslationButtonClicked();
    QCOMPARE(h.hint(), QStringLiteral("native 1"));
    h.c()->onHintButtonClicked();
    QCOMPARE(h.hint(), QStringLiteral("cible 3"));
    QCOMPARE(h.c()->translationCooldown(), 3);
    QCOMPARE(h.c()->nextLineCooldown(), 3);
}

void GuessComponentTest::nextLineHintSkipsALine()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    h.winRound();
    h.winRound();
    QCOMPARE(h.c()->lineNum, 2);
    h.c()->onHintButtonClicked();
    QCOMPARE(h.hint(), QStringLiteral("cible 5"));
    QVERIFY(h.c()->hintUsedThisRound);
    // A wrong pick does not undo the mark.
    h.c()->onSelectionMade(h.wrongBox());
    h.winRound();
    QCOMPARE(h.c()->lineNum, 4);
    QVERIFY(!h.c()->hintUsedThisRound);
    h.winRound();
    QCOMPARE(h.c()->lineNum, 5);
}

void GuessComponentTest::cooldownOutsideItsLevelsIsRefused_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::addColumn<int>("value");
    QTest::newRow("translation -1") << Hint::Translation << -1;
    QTest::newRow("translation 4") << Hint::Translation << 4;
    QTest::newRow("next line 4") << Hint::NextLine << 4;
}

void GuessComponentTest::cooldownOutsideItsLevelsIsRefused()
{
    QFETCH(Hint, hint);
    QFETCH(int, value);
    GuessHarness h(plainScript(10));
    // Using the hint first puts the cooldown at 3, so the checks at the end can tell an untouched
    // value from the starting value 0.
    press(h, hint);
    try {
        if (hint == Hint::Translation)
            h.c()->setTranslationCooldown(value);
        else
            h.c()->setNextLineCooldown(value);
        // QFAIL returns from the test when the setter accepts the value. The try block is used
        // because the message of the error is checked as well.
        QFAIL("no error");
    } catch (const GameError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unrecognized Cooldown Level"));
    }
    // A refused value must change neither the stored cooldown nor the picture. Allowed levels run
    // from 0 to 3, so the rows try values just outside both ends.
    QCOMPARE(cooldown(h, hint), 3);
    QCOMPARE(GuessHarness::shownLevel(button(h, hint)), int(AbstractHint::EMPTY));
}

void GuessComponentTest::endOfStory_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("useNextLineHint");
    QTest::addColumn<QString>("hintShown");
    QTest::addColumn<int>("nextGiven");

    // Six lines, indices 0 to 5.
    QTest::newRow("last round wraps to the start") << 4 << false << QString() << 0;
    QTest::newRow("next-line hint has no line in the last round") << 4 << true << QString() << 0;
    QTest::newRow("hint before the last round skips past the end") << 3 << true << QStringLiteral("cible 6") << 0;
    QTest::newRow("round before that skips to the last round") << 2 << true << QStringLiteral("cible 5") << 4;
}

void GuessComponentTest::endOfStory()
{
    QFETCH(int, given);
    QFETCH(bool, useNextLineHint);
    QFETCH(QString, hintShown);
    QFETCH(int, nextGiven);

    GuessHarness h(plainScript(6));
    SeededDraws seeded(3);
    h.c()->gotoLine(given);
    QCOMPARE(h.c()->nextLineHintAvailable(), given + 2 < 6);
    // The button is dimmed while it has no line to show.
    QCOMPARE(h.c()->nextLineHint->available(), given + 2 < 6);
    QCOMPARE(h.c()->nextLineHint->opacity(), given + 2 < 6 ? 1.0 : 0.45);
    if (useNextLineHint) {
        h.c()->onHintButtonClicked();
        QCOMPARE(h.hint(), hintShown);
        // A press with no line to show costs nothing: it sets no mark and leaves the cooldown at
        // 0, so the button is not used up.
        QCOMPARE(h.c()->hintUsedThisRound, !hintShown.isEmpty());
        QCOMPARE(h.c()->nextLineCooldown(), hintShown.isEmpty() ? 0 : 3);
    }
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->summaryArea0->text(), QStringLiteral("cible %1").arg(given + 2));
    h.c()->onSummaryContinueClicked();
    QCOMPARE(h.c()->lineNum, nextGiven);
    QCOMPARE(h.given(), QStringLiteral("cible %1").arg(nextGiven + 1));
    QCOMPARE(h.box(h.c()->correctTA)->lineNum(), nextGiven + 1);
}

void GuessComponentTest::shortStories_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("given");
    QTest::addColumn<QList<int>>("candidates");

    // Only lines other than the given one can be candidates, so two lines leave just the answer,
    // three lines leave two candidates, and from four lines on all three boxes can be filled.
    QTest::newRow("two lines") << 2 << 0 << QList<int>{1};
    QTest::newRow("three lines, first round") << 3 << 0 << QList<int>{1, 2};
    QTest::newRow("three lines, last round") << 3 << 1 << QList<int>{0, 2};
    QTest::newRow("four lines, last round") << 4 << 2 << QList<int>{0, 1, 3};
}

void GuessComponentTest::shortStories()
{
    QFETCH(int, lines);
    QFETCH(int, given);
    QFETCH(QList<int>, candidates);

    // Every draw lands on the given line: the draw must still end.
    GuessHarness h(plainScript(lines), {0.0});
    h.c()->gotoLine(given);
    QList<int> held;
    for (int i = 0; i < 3; ++i) {
        // A box without a line must be hidden, so visibility and holdsLine() have to agree for
        // each box.
        QCOMPARE(h.box(i)->isVisible(), h.box(i)->holdsLine());
        if (h.box(i)->holdsLine())
            held.append(h.box(i)->lineNum());
    }
    // Sorted because this test asks which lines are held, not in which boxes the shuffle puts
    // them.
    std::sort(held.begin(), held.end());
    QCOMPARE(held, candidates);
    QCOMPARE(h.box(h.c()->correctTA)->lineNum(), given + 1);

    // An empty box takes no pick.
    for (int i = 0; i < 3; ++i)
        if (!h.box(i)->holdsLine())
            h.c()->onSelectionMade(i);
    QCOMPARE(h.c()->numIncorrect, 0);
    h.winRound();
    QCOMPARE(h.c()->numCorrect, 1);
}

void GuessComponentTest::storyOfOneLineHasNoRound()
{
    // Has to come before the harness, since the warning is given while the first round is being
    // set up. The test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "a story needs two lines for a round");
    GuessHarness h(plainScript(1));
    QVERIFY(h.c());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!h.box(i)->isVisible());
        h.c()->onSelectionMade(i);
    }
    QCOMPARE(h.c()->numIncorrect + h.c()->numCorrect, 0);
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
}

namespace {

// floor(random * 10) gives `index`.
double drawOf(int index)
{
    // The half puts the draw in the middle of its tenth, away from rounding at the edges: index 2
    // gives 0.25. It fits ten positions only, so the seven-position row writes its draws out.
    return (index + 0.5) / 10;
}

// Neither candidate box nor the answer stands on an empty position.
void checkCandidates(GuessHarness &h, const StoryScript &script)
{
    // The answer is the next position that holds a line, which may be more than one step away.
    // Boxes with NO_LINE are let through, because a short story can leave a box empty.
    const int n = h.c()->lineNum;
    const int answer = storylines::playableAfter(script, n);
    QVERIFY(storylines::playable(script, n));
    const QList<int> lines = h.candidates();
    QCOMPARE(lines.at(h.c()->correctTA), answer);
    QCOMPARE(lines.count(answer), 1);
    QVERIFY(!lines.contains(n));
    for (int line : lines)
        if (line != SelectionArea::NO_LINE)
            QVERIFY2(storylines::playable(script, line), qPrintable(QStringLiteral("candidate %1").arg(line)));
}

} // namespace

void GuessComponentTest::roundsPassOverEmptyPositions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("entered");         // the line asked for, as the change-line list does
    QTest::addColumn<QList<double>>("draws"); // that round's distractor draws
    QTest::addColumn<bool>("useNextLineHint");
    QTest::addColumn<int>("given");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QString>("hintShown");
    QTest::addColumn<int>("nextGiven");

    // Lines at 0, 1, 3, 6, 7 and 9 of ten positions; holes drawn are drawn
    // again. Seven positions: 0.05 draws 0, 0.65 draws 4, and no line is
    // left for the second distractor.
    const QString holes = QStringLiteral("xx.x..xx.x");
    const QList<double> draws{drawOf(2), drawOf(5), drawOf(0), drawOf(8), drawOf(9)};
    QTest::newRow("the answer across a hole") << holes << 1 << draws << false << 1 << QList<int>{0, 9, 3} << QString() << 3;
    QTest::newRow("the hint across holes") << holes << 1 << draws << true << 1 << QList<int>{0, 9, 3}
                                           << QStringLiteral("cible 7") << 6;
    // Position 4 is empty, so the round moves forward to 6, the next position with a line, and the
    // answer is 7.
    QTest::newRow("entered at a hole") << holes << 4 << QList<double>{drawOf(4), drawOf(3), drawOf(8), drawOf(1)} << false
                                       << 6 << QList<int>{3, 1, 7} << QString() << 7;
    QTest::newRow("last round wraps, no line to hint") << holes << 7 << QList<double>{drawOf(0), drawOf(1)} << true << 7
                                                       << QList<int>{0, 1, 9} << QString() << 0;
    QTest::newRow("hint onto the last line, then wraps") << holes << 6 << QList<double>{drawOf(0), drawOf(1)} << true << 6
                                                         << QList<int>{0, 1, 7} << QStringLiteral("cible 10") << 0;
    QTest::newRow("the last line starts over") << holes << 9 << QList<double>{drawOf(6), drawOf(3)} << false << 0
                                               << QList<int>{6, 3, 1} << QString() << 1;
    QTest::newRow("holes open and end the story") << QStringLiteral("..xxx..") << -1
                                                  << QList<double>{0.05, 0.65} << false << 2
                                                  << QList<int>{4, SelectionArea::NO_LINE, 3} << QString() << 3;
}

void GuessComponentTest::roundsPassOverEmptyPositions()
{
    QFETCH(QString, pattern);
    QFETCH(int, entered);
    QFETCH(QList<double>, draws);
    QFETCH(bool, useNextLineHint);
    QFETCH(int, given);
    QFETCH(QList<int>, boxes);
    QFETCH(QString, hintShown);
    QFETCH(int, nextGiven);

    const StoryScript script = holedScript(pattern);
    GuessHarness h(script);
    // The first round opens on the first line that holds one.
    QCOMPARE(h.c()->lineNum, storylines::nextPlayable(script, 0));
    QCOMPARE(h.platform.audio.createdSounds.last(), GuessHarness::path(h.c()->lineNum + 1));
    checkCandidates(h, script);

    Installed<DrawQueue> queue;
    queue.values = draws;
    for (int i = 0; i < 3; ++i)
        queue.values.append(0.0); // the shuffle keeps the order drawn
    h.c()->gotoLine(entered);
    QCOMPARE(h.c()->lineNum, given);
    QCOMPARE(h.given(), QStringLiteral("cible %1").arg(given + 1));
    QCOMPARE(h.candidates(), boxes);
    checkCandidates(h, script);
    // Rows that do not press the hint all have a second line ahead, so the hint must be available
    // there. Where it is pressed, an empty expected text means that it must not be.
    QCOMPARE(h.c()->nextLineHintAvailable(), !hintShown.isEmpty() || !useNextLineHint);
    if (useNextLineHint) {
        h.c()->onHintButtonClicked();
        QCOMPARE(h.hint(), hintShown);
    }
    const int answer = storylines::playableAfter(script, given);
    h.c()->onSelectionMade(h.c()->correctTA);
    QCOMPARE(h.c()->summaryArea0->text(), QStringLiteral("cible %1").arg(answer + 1));
    // Sound paths are numbered by position, holes included: an answer at index 3 plays path 4,
    // even though it is the third line held.
    QCOMPARE(h.lastChannel()->sound()->path(), GuessHarness::path(answer + 1));
    h.c()->onSummaryContinueClicked();
    QCOMPARE(h.c()->lineNum, nextGiven);
    checkCandidates(h, script);
}

void GuessComponentTest::everyLineOfTheShippedScriptsOnce_data()
{
    realStoryRows();
}

void GuessComponentTest::everyLineOfTheShippedScriptsOnce()
{
    QFETCH(QString, story);
    const GlossRestorer restore;
    const RealStory real = realStory(story);
    GuessHarness h(real.script);
    real.configure(*h.app);
    SeededDraws seeded(20270102);
    // Every line that has a line after it is a given line once, then play
    // starts over.
    QList<int> expected = storylines::playableIndices(real.script);
    // The last line can be an answer but not a given line, so its place in the list is taken by
    // the first line, where play starts over. Indices 0, 1, 3, 6, 7, 9 become 0, 1, 3, 6, 7, 0.
    expected.last() = expected.first();
    for (int expectedGiven : std::as_const(expected)) {
        QCOMPARE(h.c()->lineNum, expectedGiven);
        checkCandidates(h, real.script);
        const int answer = storylines::playableAfter(real.script, expectedGiven);
        h.c()->onSelectionMade(h.c()->correctTA);
        // The right pick has just started the answer's sound, so the latest channel must be that
        // one.
        QCOMPARE(h.lastChannel()->sound()->path(), GuessHarness::path(answer + 1));
        h.c()->onSummaryContinueClicked();
    }
}

void GuessComponentTest::rightPickSwapsGivenAudioForAnswerAudio()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    FakeChannel *givenAudio = h.channelOf(1);
    QVERIFY(givenAudio && givenAudio->isPlaying());
    // A wrong pick leaves the round open, so the given line keeps playing; the right pick is what
    // stops it and starts the answer from the beginning.
    h.c()->onSelectionMade(h.wrongBox());
    QVERIFY(givenAudio->isPlaying());
    h.c()->onSelectionMade(h.c()->correctTA);
    QVERIFY(givenAudio->wasStopped());
    FakeChannel *answerAudio = h.channelOf(2);
    QVERIFY(answerAudio);
    QCOMPARE(h.playing(), QList<FakeChannel *>{answerAudio});
    QCOMPARE(answerAudio->startPosition(), 0);
}

void GuessComponentTest::roundFromTheSummaryStartsSilent()
{
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0});
    h.c()->onSelectionMade(h.c()->correctTA);
    FakeChannel *answerAudio = h.channelOf(2);
    const qsizetype made = h.platform.audio.channels.size();
    h.c()->onSummaryContinueClicked();
    QCOMPARE(h.c()->lineNum, 1);
    QVERIFY(answerAudio->wasStopped());
    QCOMPARE(h.platform.audio.channels.size(), made);
    QVERIFY(h.playing().isEmpty());
}

void GuessComponentTest::storyWithoutAudioPlaysNothing()
{
    // The last argument turns audio off for the story. Opening a round, making the right pick and
    // asking for the line outright must then create no sound at all.
    GuessHarness h(plainScript(10), {0.55, 0.75, 0.0, 0.0, 0.0}, false);
    h.c()->onSelectionMade(h.c()->correctTA);
    h.c()->playCurrentAudioLine();
    QVERIFY(h.platform.audio.createdSounds.isEmpty());
}

QTEST_MAIN(GuessComponentTest)
#include "tst_guesscomponent.moc"
