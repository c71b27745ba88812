/*
 * Plays the guessing screen in the game window with simulated touches, finding items by name.
 * open() gives the game a story, presses the home screen's icon and hands back the component. The
 * first test then walks through a wrong pick, both hints, the summary, the pause menu and the next
 * round; the second leaves by the back key. The steps of the first test build on each other: its
 * two counted picks give the menu's percentage, and the hint it uses decides where the next round
 * starts.
 */
#include "support/gamefixture.h"
#include "stories/movies.h"
#include "guess/guesspausemenu.h"
#include "guess/guessthenextlinecomponent.h"
#include "widgets/linetext.h"

#include <QTest>

using namespace parolino;
using namespace parolino::test;

// The Guess the Next Line screen in the real game window, over the fakes.
class GuessScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void playsRoundsByTouch();
    void backKeyLeavesTheScreenSilent();

private:
    // Pushes the screen over Minuet from the home screen's Next Line icon.
    static GuessTheNextLineComponent *open(GameFixture &game);
};

// Returns null when the icon is missing or hidden, when another screen came up, or when the
// component isn't found in it, so callers check the result before use.
GuessTheNextLineComponent *GuessScreenTest::open(GameFixture &game)
{
    game.settle();
    // The story is set before the icon is pressed, because the screen starts its first round,
    // sound included, on opening.
    game.game->movieData = FrenchMovies::getMinute();
    game.game->audioURLBase = FrenchMovies::AUDIO_MINUTE;
    game.game->addZeroesToAudio = true;
    game.game->hasAudio = true;
    QQuickItem *icon = GameFixture::find(game.top(), QStringLiteral("guessIcon"));
    if (!icon || !icon->isVisible())
        return nullptr;
    GameFixture::press(icon);
    game.settle();
    QQuickItem *screen = game.top();
    if (!screen || screen->property("title").toString() != QLatin1String("GuessTheNextLineView"))
        return nullptr;
    return qobject_cast<GuessTheNextLineComponent *>(GameFixture::find(screen, QStringLiteral("guessComponent")));
}

void GuessScreenTest::playsRoundsByTouch()
{
    GameFixture game;
    QVERIFY(game.window);
    // Scripted before open(), since the first round is dealt there. These values put the right
    // answer in box 0, which the check of correctTA confirms and the item names below rely on.
    game.platform.random.script({0.55, 0.75, 0.9, 0.0, 0.0});
    GuessTheNextLineComponent *c = open(game);
    QVERIFY(c);
    QCOMPARE(c->size(), QSizeF(game.window->size()));
    QCOMPARE(game.platform.audio.createdSounds.last(), QStringLiteral("./snd/minute/001.mp3"));
    const StoryScript &script = *game.game->movieData;
    QCOMPARE(c->currentLineArea->text(), LineText::cleaned(script[0].targetText));
    QCOMPARE(c->correctTA, 0);

    auto item = [&](const char *name) { return GameFixture::find(c, QLatin1String(name)); };
    QQuickItem *wrong = item("selectionArea1");
    QQuickItem *right = item("selectionArea0");

    // A box acts on a completed tap, not on the press.
    GameFixture::press(wrong);
    QCOMPARE(c->numIncorrect, 0);
    GameFixture::release(wrong);
    QCOMPARE(c->numIncorrect, 1);
    QCOMPARE(c->selectionArea1->textArea->flowColor(), std::optional<QRgb>(SelectionArea::INCORRECT_COLOR));
    // A box already marked wrong counts no second time; the 50% further down depends on it.
    GameFixture::tap(wrong);
    QCOMPARE(c->numIncorrect, 1);

    GameFixture::tap(item("translateHint"));
    QCOMPARE(c->translationHintArea->text(), LineText::cleaned(script[0].nativeText));
    QCOMPARE(c->translationCooldown(), 3);
    QVERIFY(GameFixture::find(item("translateHint"), QStringLiteral("image0"))->isVisible());
    GameFixture::tap(item("nextLineHint"));
    // The hint replaces the translation in the same area. It shows script[2], the line after the
    // answer script[1], so it doesn't give the answer away.
    QCOMPARE(c->translationHintArea->text(), LineText::cleaned(script[2].targetText));
    QVERIFY(c->hintUsedThisRound);

    GameFixture::tap(right);
    QCOMPARE(c->state(), GuessTheNextLineComponent::SUMMARY_NO_IMAGE);
    QVERIFY(!item("candidates")->isVisible());
    QVERIFY(item("summary")->isVisible());
    QCOMPARE(c->summaryArea0->text(), LineText::cleaned(script[1].targetText));
    QCOMPARE(game.platform.audio.createdSounds.last(), QStringLiteral("./snd/minute/002.mp3"));

    // The pause button acts on the press; the menu takes the touches.
    GameFixture::press(item("menuButton"));
    auto *menu = c->findChild<GuessPauseMenu *>();
    QVERIFY(menu);
    GameFixture::release(item("menuButton"));
    QCOMPARE(menu->size(), c->size());
    QVERIFY(menu->scoreDisplay->isVisible());
    // One right and one wrong pick. The streak of 1 is too short for the other plate.
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), QStringLiteral("50%"));
    QVERIFY(!menu->numCorrectDisplay->isVisible());
    QCOMPARE(menu->lineNumButton->lineNum(), 1);
    // The button lies under the menu; had the tap gone through, the summary would be over.
    GameFixture::tap(item("summaryContinue"));
    QVERIFY(c->inSummary());
    QPointer<GuessPauseMenu> watch(menu);
    // Resume goes away on the press: the release lands where it stood.
    QQuickItem *resume = GameFixture::find(menu, QStringLiteral("resumeIcon"));
    // Worked out before the press, as the icon may be gone afterwards. For the same reason the
    // release is sent to a point in the window and not to the item.
    const QPoint at = resume->mapToScene(QPointF(resume->width() / 2, resume->height() / 2)).toPoint();
    QTest::mousePress(game.window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(game.window, Qt::LeftButton, Qt::NoModifier, at);
    // The menu may be deleted already or only taken off the screen; both count as closed.
    QVERIFY(watch.isNull() || !watch->parentItem());

    // On from the summary, one line skipped by the next-line hint.
    GameFixture::tap(item("summaryContinue"));
    QCOMPARE(c->state(), GuessTheNextLineComponent::DEFAULT);
    QCOMPARE(c->lineNum, 2);
    QVERIFY(item("candidates")->isVisible());
    // Neither the answer nor the new line sounds here, unlike the first round, which opens with
    // its line playing.
    QVERIFY(game.platform.audio.playing().isEmpty());
}

void GuessScreenTest::backKeyLeavesTheScreenSilent()
{
    GameFixture game;
    GuessTheNextLineComponent *c = open(game);
    QVERIFY(c);
    // Guarded pointers, because leaving may delete both the screen and its channel.
    QPointer<GuessTheNextLineComponent> watch(c);
    QPointer<FakeChannel> given = game.platform.audio.lastChannel();
    QVERIFY(given && given->isPlaying());
    QVERIFY(game.game->keyDown(Qt::Key_Back));
    game.settle();
    // Deletion may come later from the event loop, so this polls instead of checking once.
    QTRY_VERIFY(watch.isNull());
    QVERIFY(given.isNull() || !given->isPlaying());
    QVERIFY(game.platform.audio.playing().isEmpty());
}

QTEST_MAIN(GuessScreenTest)
#include "tst_guessscreen.moc"
