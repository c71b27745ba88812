/*
 * Drives a one-player game through a harness built from a small script, then compares what a press
 * or a change of line leaves behind: labels, marks, notes, sounds, picture and line index. The
 * harness has the opening line in place once it is constructed, so a test can press chunks
 * straight away. To enter another line by its index, a test takes the old buttons out with
 * removeAllButtons() and then calls gotoLine(), while the next-line button needs just
 * nextButtonClicked(). Sounds and channels come from a fake platform that records them, which is
 * how a test can tell a sound being created from one being played. The last test plays whole real
 * stories by the same rules.
 */
#include "scramble/scrambleharness.h"
#include "support/realstories.h"
#include "widgets/linetext.h"

#include <QTest>

using namespace parolino;
using namespace parolino::test;

// The rules both Scramble games share: chunks, judging, melody, line audio,
// the skip rule and the scene picture.
class ScrambleCoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is not a test itself:
    // it fills the table for the slot of the same name, which then runs once per row with a
    // harness of its own.
    void melodyNotesInOrderDespiteWrongPresses_data();
    void melodyNotesInOrderDespiteWrongPresses();
    void skipRuleNeverReadsPastTheEnd_data();
    void skipRuleNeverReadsPastTheEnd();
    void chunksComeFromThePlainText_data();
    void chunksComeFromThePlainText();
    void duplicateChunksAreInterchangeable();
    void wrongMarkLastsUntilTheNextRightPress();
    void lineAudioWithTheLastChunk_data();
    void lineAudioWithTheLastChunk();
    void nextLineInTheMiddleStartsFresh();
    void scenePictureFollowsTheOverride_data();
    void scenePictureFollowsTheOverride();
    void stepsPassOverEmptyPositions_data();
    void stepsPassOverEmptyPositions();
    void everyLineOfTheShippedScriptsOnce_data();
    void everyLineOfTheShippedScriptsOnce();
};

void ScrambleCoreTest::melodyNotesInOrderDespiteWrongPresses_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("2 chunks") << 2;
    QTest::newRow("7 chunks") << 7;
    QTest::newRow("14 chunks") << 14;
    // 20 and 21 stand on either side of the limit: 20 chunks still have a melody of their own
    // length, while from 21 on each right press plays the same ding.
    QTest::newRow("20 chunks") << 20;
    QTest::newRow("21 chunks: ding") << 21;
    QTest::newRow("25 chunks: ding") << 25;
}

void ScrambleCoreTest::melodyNotesInOrderDespiteWrongPresses()
{
    QFETCH(int, count);
    SingleHarness h({line(QStringLiteral("native"), chunks(count)), line(QStringLiteral("next"), QStringLiteral("a b"))});
    QCOMPARE(h.c()->numWordsThisRound, count);
    // The right press of w1 clears the wrong mark from w2, so w2 can be pressed again in the next
    // round. With 3 chunks the presses are w2, w1, w3, w2, w3, and just w1, w2 and the final w3
    // may sound a note.
    for (int i = 1; i <= count; ++i) {
        // A wrong press before every right one but the last.
        if (i < count)
            QVERIFY(h.press(QStringLiteral("w%1").arg(i + 1)));
        QVERIFY(h.press(QStringLiteral("w%1").arg(i)));
    }
    QStringList expected;
    // The melody is looked up by the number of chunks, for example sting7 for 7 chunks, and its
    // notes must come out in the stored order. A wrong press that used up a note would shift or
    // lengthen the list.
    if (count < 21) {
        for (Effect *note : *h.app->melody(QStringLiteral("sting%1").arg(count)))
            expected << note->name();
    } else {
        expected = QStringList(count, QStringLiteral("simpleDing"));
    }
    QCOMPARE(h.notes(), expected);
    QCOMPARE(h.bottom(), chunks(count));
    // The line audio starts with the last note.
    FakeChannel *last = h.platform.audio.lastChannel();
    QVERIFY(last && last->isPlaying());
    QCOMPARE(last->sound()->path(), QStringLiteral("./snd/test/001.mp3"));
}

void ScrambleCoreTest::skipRuleNeverReadsPastTheEnd_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("entered");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<QStringList>("buttons");

    const QStringList middle{"a b", "seul", "c d", "e f"};
    // Entering index 1 meets "seul", a single part with nothing to put in order, so the game moves
    // on to index 2 and shows its chunks c and d.
    QTest::newRow("one part in the middle") << middle << 1 << 2 << true << QStringList{"c", "d"};
    QTest::newRow("the last line") << middle << 3 << 3 << false << QStringList{"e", "f"};
    QTest::newRow("past the end: nothing entered") << middle << 4 << 0 << true << QStringList{"a", "b"};
    QTest::newRow("negative: nothing entered") << middle << -1 << 0 << true << QStringList{"a", "b"};
    const QStringList tail{"a b", "c d", "x", "y"};
    // Index 2 has one part and is passed over, but index 3 is the last line. There is nothing to
    // move on to, so it is entered with its single button and no next-line button.
    QTest::newRow("a run of one-part lines ends the story") << tail << 2 << 3 << false << QStringList{"y"};
    const QStringList first{"seul", "a b", "c d"};
    QTest::newRow("the first line skipped") << first << 0 << 1 << true << QStringList{"a", "b"};
}

void ScrambleCoreTest::skipRuleNeverReadsPastTheEnd()
{
    QFETCH(QStringList, targets);
    QFETCH(int, enter);
    QFETCH(int, entered);
    QFETCH(bool, nextShown);
    QFETCH(QStringList, buttons);
    StoryScript script;
    for (const QString &t : targets)
        script.append(line(QStringLiteral("native ") + t, t));
    SingleHarness h(script);
    // As the change-line list does.
    if (enter < int(script.size()) && enter >= 0) {
        h.c()->removeAllButtons();
        h.c()->gotoLine(enter);
    } else {
        h.c()->gotoLine(enter);
    }
    QCOMPARE(h.c()->lineNum, entered);
    QCOMPARE(h.c()->nextLineButton->isVisible(), nextShown);
    QCOMPARE(h.labels(), buttons);
    QVERIFY(h.bottom().isEmpty());

    // A one-chunk line at the end is played with a ding, never a missing melody.
    if (buttons.size() == 1) {
        QVERIFY(h.press(buttons.first()));
        QCOMPARE(h.notes(), QStringList{QStringLiteral("simpleDing")});
        // Nothing follows the last line.
        h.c()->nextButtonClicked();
        QCOMPARE(h.c()->lineNum, entered);
        QCOMPARE(h.labels(), buttons);
    }
}

void ScrambleCoreTest::chunksComeFromThePlainText_data()
{
    QTest::addColumn<QString>("target");
    // "chunks" are the parts as the game keeps them, "labels" the text on the buttons, and
    // "placed" the bottom line once they have all been pressed.
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("placed");
    // Two spaces in a row must not give an empty chunk between them, since that would be a button
    // without text that still had to be pressed.
    QTest::newRow("double space") << "il  dort" << QStringList{"il", "dort"} << QStringList{"il", "dort"} << "il dort";
    // An underscore holds two words together in one chunk. It stays in the stored chunk and is
    // shown as a space, so le_chat is one button reading "le chat".
    QTest::newRow("joined words") << "le_chat dort." << QStringList{"le_chat", "dort."}
                                  << QStringList{"le chat", "dort."} << "le chat dort.";
    // The entities are decoded before the text is cut up, and the decoded angle brackets must then
    // show as characters instead of being taken for a tag.
    QTest::newRow("markup characters stay text")
        << "x &lt;y&gt; &amp;" << QStringList{"x", "<y>", "&"} << QStringList{"x", "<y>", "&"} << "x <y> &";
    QTest::newRow("trailing space") << "a b " << QStringList{"a", "b"} << QStringList{"a", "b"} << "a b";
}

void ScrambleCoreTest::chunksComeFromThePlainText()
{
    QFETCH(QString, target);
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, labels);
    QFETCH(QString, placed);
    SingleHarness h({line(QStringLiteral("native"), target), line(QStringLiteral("n"), QStringLiteral("a b"))});
    QCOMPARE(h.c()->wordsInOriginalOrder, chunks);
    QCOMPARE(h.labels(), labels);
    QVERIFY(h.bottom().isEmpty());
    // The labels are in sentence order, so each press is right and the count of placed chunks ends
    // equal to the number of chunks.
    for (const QString &label : labels)
        QVERIFY(h.press(label));
    QCOMPARE(h.bottom(), placed);
    QCOMPARE(h.c()->wordsCorrectThisRound, int(chunks.size()));
}

void ScrambleCoreTest::duplicateChunksAreInterchangeable()
{
    SingleHarness h({line(QStringLiteral("the cat sees the dog"), QStringLiteral("le chat voit le chien"))});
    QCOMPARE(h.labels(), (QStringList{"le", "chat", "voit", "le", "chien"}));
    // Index 3 is the later "le", pressed while the first word is due. The signal is emitted on
    // this very button because a press by label could not say which of the two is meant.
    ScrambleButton *second = h.set()[3];
    emit second->pressed(second);
    QCOMPARE(second->status(), int(ScrambleButton::CORRECT));
    QVERIFY(h.press(QStringLiteral("chat")));
    QVERIFY(h.press(QStringLiteral("voit")));
    // The earlier "le" is still free and now fills the fourth place. Judging therefore goes by the
    // text of the chunk, not by its position, and neither press counts as wrong.
    ScrambleButton *first = h.set()[0];
    emit first->pressed(first);
    QCOMPARE(first->status(), int(ScrambleButton::CORRECT));
    QCOMPARE(h.bottom(), QStringLiteral("le chat voit le"));
    QCOMPARE(h.c()->totalIncorrect, 0);
}

void ScrambleCoreTest::wrongMarkLastsUntilTheNextRightPress()
{
    SingleHarness h({line(QStringLiteral("native"), QStringLiteral("un deux trois"))});
    // "un" is due first, so this press is wrong. The button is disabled along with its mark, and
    // nothing reaches the bottom line.
    ScrambleButton *deux = h.button(QStringLiteral("deux"));
    emit deux->pressed(deux);
    QCOMPARE(deux->status(), int(ScrambleButton::INCORRECT));
    QCOMPARE(deux->chromeColor(), ScrambleButton::INCORRECT_COLOR);
    QVERIFY(!deux->isEnabled());
    QVERIFY(h.bottom().isEmpty());

    QVERIFY(h.press(QStringLiteral("un")));
    QCOMPARE(deux->status(), int(ScrambleButton::NORMAL));
    QCOMPARE(deux->chromeColor(), ScrambleButton::NORMAL_COLOR);
    QVERIFY(deux->isEnabled());
    QCOMPARE(deux->label(), QStringLiteral("deux"));
    QCOMPARE(h.bottom(), QStringLiteral("un"));

    // A placed chunk takes no press from then on, and fades out in its place.
    ScrambleButton *un = h.set()[0];
    QVERIFY(!un->isEnabled());
    QVERIFY(un->fading());
    // Called by hand in place of the end of the fade. The button must remain in the set
    // afterwards, so the set still holds 3 and positions such as h.set()[0] keep their meaning.
    un->onFadeComplete();
    QVERIFY(un->faded() && !un->fading());
    QCOMPARE(h.set().size(), 3);
}

void ScrambleCoreTest::lineAudioWithTheLastChunk_data()
{
    QTest::addColumn<bool>("hasAudio");
    QTest::newRow("story with audio") << true;
    QTest::newRow("story without audio") << false;
}

void ScrambleCoreTest::lineAudioWithTheLastChunk()
{
    QFETCH(bool, hasAudio);
    SingleHarness h({line(QStringLiteral("one"), QStringLiteral("a b")), line(QStringLiteral("two"), QStringLiteral("c d"))},
                    hasAudio);
    // The sound is created when the line is entered, yet no channel exists until the last chunk is
    // placed. A story without audio creates neither, and completing its line must still work.
    QCOMPARE(h.platform.audio.createdSounds,
             hasAudio ? QStringList{QStringLiteral("./snd/test/001.mp3")} : QStringList());
    QVERIFY(h.press(QStringLiteral("a")));
    QVERIFY(h.platform.audio.channels.isEmpty());
    QVERIFY(h.press(QStringLiteral("b")));
    QCOMPARE(h.platform.audio.channels.size(), hasAudio ? 1 : 0);
    if (!hasAudio)
        return;
    // A guarded pointer, because the step to the next line may delete the channel. It then becomes
    // null, and isNull() is tested first so that wasStopped() is not called on a deleted object.
    QPointer<FakeChannel> audio = h.platform.audio.lastChannel();
    QVERIFY(audio->isPlaying());
    h.c()->nextButtonClicked();
    QVERIFY(audio.isNull() || audio->wasStopped());
    QCOMPARE(h.platform.audio.createdSounds.last(), QStringLiteral("./snd/test/002.mp3"));
}

void ScrambleCoreTest::nextLineInTheMiddleStartsFresh()
{
    SingleHarness h({line(QStringLiteral("one"), QStringLiteral("a b c")), line(QStringLiteral("two"), QStringLiteral("d e f g"))});
    // One chunk of three is placed, so the line is left unfinished. The count has to go from 1
    // back to 0 and the bottom line has to be emptied, or the new line would expect its second
    // chunk first.
    QVERIFY(h.press(QStringLiteral("a")));
    h.c()->nextButtonClicked();
    h.flush();
    QCOMPARE(h.c()->lineNum, 1);
    QCOMPARE(h.top(), QStringLiteral("two"));
    QVERIFY(h.bottom().isEmpty());
    QCOMPARE(h.labels(), (QStringList{"d", "e", "f", "g"}));
    QCOMPARE(h.statuses(), QList<int>(4, ScrambleButton::NORMAL));
    QCOMPARE(h.c()->wordsCorrectThisRound, 0);
    QCOMPARE(h.c()->numWordsThisRound, 4);
    // The last line hides the next-line button.
    QVERIFY(!h.c()->nextLineButton->isVisible());
}

void ScrambleCoreTest::scenePictureFollowsTheOverride_data()
{
    QTest::addColumn<int>("override");
    QTest::addColumn<QString>("source");
    // The column holds plain integers, so -2 stands in for an absent override here and is turned
    // into nullopt in the test. -1 is a real override value and means no picture.
    QTest::newRow("none: numbered like the line") << -2 << "./img/test.2.jpg";
    QTest::newRow("-1: no picture") << -1 << "";
    QTest::newRow("a number: that picture") << 7 << "./img/test.7.jpg";
}

void ScrambleCoreTest::scenePictureFollowsTheOverride()
{
    QFETCH(int, override);
    QFETCH(QString, source);
    MovieLine second = line(QStringLiteral("two"), QStringLiteral("c d"));
    second.imageOverride = override == -2 ? std::nullopt : std::optional<int>(override);
    SingleHarness h({line(QStringLiteral("one"), QStringLiteral("a b")), second});
    // The first line shows no picture, so what is found after the step can come from the second
    // line alone. Its index is 1 and its own number 2, hence test.2.jpg when there is no override.
    QCOMPARE(h.c()->movieImageDisplay->source(), QString());
    h.c()->nextButtonClicked();
    QCOMPARE(h.c()->movieImageDisplay->source(), source);
}

void ScrambleCoreTest::stepsPassOverEmptyPositions_data()
{
    QTest::addColumn<QStringList>("targets"); // "" an empty position
    QTest::addColumn<int>("enter");           // entered as the change-line list does, or -1
    QTest::addColumn<QList<int>>("lines");    // the lines the next-line button goes through

    QTest::newRow("across a hole") << QStringList{"a b", "c d", "", "e f"} << -1 << QList<int>{0, 1, 3};
    // Both reasons for passing a line over work together in one step: from 0 the game passes the
    // empty 1 and the one-part 2, and stops at 3.
    QTest::newRow("a hole, then a one-part line") << QStringList{"a b", "", "seul", "c d"} << -1 << QList<int>{0, 3};
    QTest::newRow("a one-part line, then a hole") << QStringList{"a b", "seul", "", "c d"} << -1 << QList<int>{0, 3};
    // Entering works like stepping: 2 and 3 are empty, so the game lands on 4, which is also the
    // last line.
    QTest::newRow("entered at a hole") << QStringList{"a b", "c d", "", "", "e f"} << 2 << QList<int>{4};
    QTest::newRow("opens with a hole") << QStringList{"", "a b", "c d"} << -1 << QList<int>{1, 2};
    QTest::newRow("holes end the story") << QStringList{"a b", "c d", "", ""} << -1 << QList<int>{0, 1};
    // "seul" would be passed over if a line came after it. Just empty positions follow, so it
    // counts as the last line and is entered with its one part.
    QTest::newRow("a one-part line before the closing holes")
        << QStringList{"a b", "seul", "", ""} << -1 << QList<int>{0, 1};
}

void ScrambleCoreTest::stepsPassOverEmptyPositions()
{
    QFETCH(QStringList, targets);
    QFETCH(int, enter);
    QFETCH(QList<int>, lines);
    StoryScript script;
    for (const QString &t : targets) {
        MovieLine record = line(QStringLiteral("native ") + t, t);
        record.imageOverride = std::nullopt; // the picture numbered like the line
        // An empty position is a default MovieLine, without the native text too. It keeps its
        // place in the script, so the lines after it keep their index.
        script.append(t.isEmpty() ? MovieLine{} : record);
    }
    SingleHarness h(script);
    if (enter >= 0) {
        h.c()->removeAllButtons();
        h.c()->gotoLine(enter);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            h.c()->nextButtonClicked();
        const int index = lines[i];
        QCOMPARE(h.c()->lineNum, index);
        QCOMPARE(h.top(), QStringLiteral("native ") + targets[index]);
        QCOMPARE(h.labels(), targets[index].split(QLatin1Char(' ')));
        QCOMPARE(h.c()->nextLineButton->isVisible(), i + 1 < lines.size());
        // Picture and audio keep the line's own number.
        QCOMPARE(h.c()->movieImageDisplay->source(), QStringLiteral("./img/test.%1.jpg").arg(index + 1));
        QCOMPARE(h.platform.audio.createdSounds.last(), SingleHarness::path(index + 1));
    }
    // Nothing follows the last line.
    h.c()->nextButtonClicked();
    QCOMPARE(h.c()->lineNum, lines.last());
}

void ScrambleCoreTest::everyLineOfTheShippedScriptsOnce_data()
{
    realStoryRows();
}

void ScrambleCoreTest::everyLineOfTheShippedScriptsOnce()
{
    QFETCH(QString, story);
    // This is declared ahead of the harness because locals are destroyed in reverse order: its
    // destructor runs after the game has gone.
    const GlossRestorer restore;
    const RealStory real = realStory(story);
    SingleHarness h(real.script, true, [&real](Parolino &app) { real.configure(app); });
    // Every line that holds one and is not passed over for a single part.
    QList<int> expected;
    for (int index : storylines::playableIndices(real.script))
        if (real.script[index].targetText.split(QLatin1Char(' ')).size() >= 2)
            expected.append(index);
    QList<int> lines;
    // The walk ends when a step leaves lineNum unchanged, which is how the last line is
    // recognised. The bound allows one pass more than there are positions, enough for that final
    // step, and stops the loop if the index never settles.
    for (qsizetype step = 0; step <= real.script.size(); ++step) {
        const int index = h.c()->lineNum;
        if (!lines.isEmpty() && lines.last() == index)
            break;
        lines.append(index);
        // Shown as HTML: runs of spaces fall together.
        QCOMPARE(h.top().simplified(), real.script[index].nativeText.simplified());
        QCOMPARE(h.platform.audio.createdSounds.last(), SingleHarness::path(index + 1));
        // A wrong press looks up its gloss under the story's own keys; then
        // the line is rebuilt in order.
        const QStringList order = h.c()->wordsInOriginalOrder;
        const QString wrong = LineText::spaced(order.last());
        // If the last chunk reads the same as the first, pressing it would be right, as equal
        // chunks are interchangeable, and the line would no longer start from nothing. Such a line
        // gets no wrong press.
        if (wrong != LineText::spaced(order.first()))
            QVERIFY(h.press(wrong));
        // The chunk pressed wrongly above is usable again after the first right press, so by its
        // own turn at the end it can be placed.
        for (const QString &chunk : order)
            QVERIFY2(h.press(LineText::spaced(chunk)), qPrintable(QStringLiteral("line %1").arg(index + 1)));
        QCOMPARE(h.c()->wordsCorrectThisRound, h.c()->numWordsThisRound);
        QCOMPARE(h.lastChannel()->sound()->path(), SingleHarness::path(index + 1));
        h.c()->nextButtonClicked();
        h.flush();
    }
    QCOMPARE(lines, expected);
    // The pause menu numbers the last line by its position, out of the
    // script's length.
    ScrambledSinglePauseMenu *menu = h.pause();
    QVERIFY(menu);
    QCOMPARE(menu->lineNumButton->lineNum(), expected.last() + 1);
    QCOMPARE(menu->maxLine->text(), QStringLiteral("/%1").arg(real.script.size()));
}

// The class is defined in a .cpp, so its generated meta-object code has to be included below,
// after the definition. Without it the test would not link.
QTEST_MAIN(ScrambleCoreTest)
#include "tst_scramblecore.moc"
