/*
 * Plays the one-player and two-player Scramble screens from the home screen up to a score, with
 * simulated presses and touch events. Both tests build their own GameFixture, reach the screen
 * through open() and pick buttons with find() and expected(). The answer due next depends on the
 * component's progress counter, so it has to be asked for again after a correct press. Results are
 * read from the component's own fields and from the fakes in game.platform, where the audio is
 * recorded and the clock is moved by hand.
 */
#include "support/gamefixture.h"
#include "scramble/scrambledpausemenus.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "scramble/scramblesingleplayercomponent.h"

#include <QPointingDevice>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// The Scramble screens in the real game window over the fakes, pressed
// through the window as a player's fingers do.
class ScrambleScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void onePlayerBuildsTheLineByTouch();
    void twoFingersOnTwoSetsAtOnce();

private:
    // From the home screen: the Scramble icon, then one or two players.
    template <typename Component>
    static Component *open(GameFixture &game, const char *control);
    // The enabled button of a set that shows `label`.
    static ScrambleButton *find(QQuickItem *set, const QString &label);
    // The chunk due next is the entry at the number of chunks already placed, so after two correct
    // presses it is index 2. Underscores become spaces to match the button labels. at() needs that
    // index inside the list, so ask before the last chunk is placed, not after.
    static QString expected(ScrambleAbstractComponent *c)
    {
        return QString(c->wordsInOriginalOrder.at(c->wordsCorrectThisRound)).replace(QLatin1Char('_'), QLatin1Char(' '));
    }
    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
};

// Null comes back when the screen holds a component of another type, which is why callers check
// the result before using it.
template <typename Component>
Component *ScrambleScreenTest::open(GameFixture &game, const char *control)
{
    game.settle();
    GameFixture::press(GameFixture::find(game.top(), QStringLiteral("scrambledIcon")));
    game.settle();
    GameFixture::tap(GameFixture::find(game.top(), QLatin1String(control)));
    game.settle();
    auto *c = qobject_cast<Component *>(GameFixture::find(game.top(), QStringLiteral("scrambleComponent")));
    // The button sets lay their buttons out before the next frame.
    QTest::qWait(50);
    return c;
}

// Disabled buttons are passed over, so when a label occurs twice, a copy that has been disabled
// does not hide the one still in play.
ScrambleButton *ScrambleScreenTest::find(QQuickItem *set, const QString &label)
{
    for (QQuickItem *child : set->childItems())
        if (auto *b = qobject_cast<ScrambleButton *>(child); b && b->label() == label && b->isEnabled())
            return b;
    return nullptr;
}

void ScrambleScreenTest::onePlayerBuildsTheLineByTouch()
{
    GameFixture game;
    auto *c = open<ScrambleSinglePlayerComponent>(game, "onePlayer");
    QVERIFY(c);
    QCOMPARE(game.top()->property("title").toString(), QStringLiteral("ScrambleSinglePlayerView"));
    const int count = c->numWordsThisRound;
    QVERIFY(count >= 2);

    // A wrong press first: red, the wrong-answer sound.
    ScrambleButton *wrong = nullptr;
    // The loop has no break, so the last button with another label is taken; which one does not
    // matter.
    for (QQuickItem *child : c->buttonGroup1->childItems())
        if (auto *b = qobject_cast<ScrambleButton *>(child); b && b->label() != expected(c))
            wrong = b;
    QVERIFY(wrong);
    GameFixture::press(wrong);
    GameFixture::release(wrong);
    QCOMPARE(wrong->status(), int(ScrambleButton::INCORRECT));
    QCOMPARE(game.platform.audio.effectPlays.last(), QStringLiteral("audioMicroRuurp"));

    // Taken before the first correct press, as the reference for the layout check after the fades.
    QList<QPointF> places;
    for (QQuickItem *child : c->buttonGroup1->childItems())
        places << child->position();
    // The expected chunk is looked up anew on each pass, because the correct press before it has
    // moved the counter on.
    for (int i = 0; i < count; ++i) {
        ScrambleButton *b = find(c->buttonGroup1, expected(c));
        QVERIFY(b);
        GameFixture::press(b);
        GameFixture::release(b);
        QCOMPARE(b->status(), int(ScrambleButton::CORRECT));
    }
    // Each placed button fades out and keeps its place: nothing moves.
    for (QQuickItem *child : c->buttonGroup1->childItems())
        QTRY_VERIFY(qobject_cast<ScrambleButton *>(child)->faded());
    // Children are paired with the earlier list by index, so the comparison also relies on their
    // order staying the same.
    QList<QPointF> after;
    for (QQuickItem *child : c->buttonGroup1->childItems())
        after << child->position();
    QCOMPARE(after, places);
    // A copy is needed, since replace() changes the string in place and the story line should keep
    // its underscores.
    QString line = game.game->movieData->at(c->lineNum).targetText;
    QCOMPARE(c->bottomLine->textArea->text(), line.replace(QLatin1Char('_'), QLatin1Char(' ')));
    QCOMPARE(c->totalCorrect, count);
    QVERIFY(game.platform.audio.lastChannel() && game.platform.audio.lastChannel()->isPlaying());

    GameFixture::press(c->nextLineButton);
    QCOMPARE(c->lineNum, 1);

    // The pause button opens the menu over the whole screen.
    GameFixture::press(c->scoreDisplay);
    auto *menu = c->findChild<ScrambledSinglePauseMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->size(), c->size());
    // One less than the chunks placed, after the single wrong press: 5 chunks give "4 Points".
    QCOMPARE(menu->scoreDisplay->scoreLabel->text(), QStringLiteral("%1 Points").arg(count - 1));
    GameFixture::press(GameFixture::find(menu, QStringLiteral("resumeIcon")));
    // The closed menu may be deleted or just detached. The pointer is followed only if the search
    // still finds a menu, so the order of the two operands matters.
    QVERIFY(c->findChildren<ScrambledSinglePauseMenu *>().isEmpty() || !menu->parentItem());
    QVERIFY(c->buttonGroup1->isVisible());
}

void ScrambleScreenTest::twoFingersOnTwoSetsAtOnce()
{
    GameFixture game;
    auto *c = open<ScrambleMultiPlayerComponent>(game, "twoPlayers");
    QVERIFY(c);
    QCOMPARE(game.top()->property("viewName").toString(), QStringLiteral("ScrambleMultiPlayerView"));
    // Three chunks are used up below: two by player 1, then one by player 2.
    QVERIFY(c->numWordsThisRound >= 3);

    // Player 1 on the expected chunk, player 2 on another one, in one event.
    ScrambleButton *right = find(c->buttonGroup1, expected(c));
    ScrambleButton *wrong = nullptr;
    for (QQuickItem *child : c->buttonGroup2->childItems())
        if (auto *b = qobject_cast<ScrambleButton *>(child); b && b->label() != expected(c))
            wrong = b;
    QVERIFY(right && wrong);
    QPointingDevice *screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    // Both points go out together when the temporary sequence is destroyed at the end of this
    // statement. The checks that follow therefore see the effect of the presses, before any
    // release.
    QTest::touchEvent(game.window, screen).press(0, centre(right)).press(1, centre(wrong));
    QCOMPARE(right->status(), int(ScrambleButton::CORRECT));
    // The linked button turns correct without a touch of its own.
    QCOMPARE(right->otherButton->status(), int(ScrambleButton::CORRECT));
    QCOMPARE(c->numCorrectP1(), 1);
    QCOMPARE(wrong->status(), int(ScrambleButton::FREEZE_INCORRECT));
    // The freeze runs on the fake clock, so it lasts until the test advances the time itself.
    QVERIFY(c->freezeTimer2->running());
    QTest::touchEvent(game.window, screen).release(0, centre(right)).release(1, centre(wrong));

    // A finger that lands while the other one holds its button is acted on too.
    game.platform.clock.advance(ScrambleMultiPlayerComponent::FREEZE_DURATION);
    ScrambleButton *next1 = find(c->buttonGroup1, expected(c));
    QVERIFY(next1);
    QTest::touchEvent(game.window, screen).press(0, centre(next1));
    QCOMPARE(c->numCorrectP1(), 2);
    ScrambleButton *next2 = find(c->buttonGroup2, expected(c));
    QVERIFY(next2);
    // stationary(0) keeps the first finger in the event as still held down, next to the new press.
    QTest::touchEvent(game.window, screen).stationary(0).press(1, centre(next2));
    QCOMPARE(c->numCorrectP2(), 1);
    QCOMPARE(c->player2ScoreDisplay->score(), 1);
    QTest::touchEvent(game.window, screen).release(0, centre(next1)).release(1, centre(next2));
}

QTEST_MAIN(ScrambleScreenTest)
#include "tst_scramblescreen.moc"
