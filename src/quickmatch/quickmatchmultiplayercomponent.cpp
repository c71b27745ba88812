/*
 * Lets two players compete for the same two answer fields, through four selector buttons or four
 * keys. Each input becomes a field number and a player number in flClicked, and the inherited
 * judgePick decides the pick. newSet shows the selectors and removeDistractors hides them, which
 * also opens and closes the way for the keys. Freezing is a separate switch: it disables the
 * buttons and sets m_frozen without changing what is visible.
 */
#include "quickmatch/quickmatchmultiplayercomponent.h"

namespace parolino {

namespace {
const QString kPauseMenuFile = QStringLiteral("quickmatch/QuickmatchMultiPauseOverlay.qml");
} // namespace

QuickmatchMultiplayerComponent::QuickmatchMultiplayerComponent(QQuickItem *parent)
    : AbstractQuickmatchComponent(parent)
{
    onPreinitialize();
}

void QuickmatchMultiplayerComponent::onPreinitialize()
{
    setState(MULTI);
}

void QuickmatchMultiplayerComponent::onCreationComplete()
{
    AbstractQuickmatchComponent::onCreationComplete();
    // The fields take no touch of their own here: the selectors pick them.
    for (LineSelector *f : l2TextAreas)
        if (f)
            f->setTakesTouches(false);
    if (scoreDisplayPurple)
        scoreDisplayPurple->setScore(0);
    if (scoreDisplayTeal)
        scoreDisplayTeal->setScore(0);
}

QList<QQuickItem *> QuickmatchMultiplayerComponent::selectors() const
{
    QList<QQuickItem *> list;
    for (QQuickItem *s : {p1Selector0, p1Selector1, p2Selector0, p2Selector1})
        if (s)
            list.append(s);
    return list;
}

// Gives null for a valid player whose display the layout left out; a number other than 1 or 2
// throws.
PlayerScoreDisplay *QuickmatchMultiplayerComponent::scoreOf(int player) const
{
    if (player == 1)
        return scoreDisplayPurple;
    if (player == 2)
        return scoreDisplayTeal;
    throw GameError("invalid player number");
}

void QuickmatchMultiplayerComponent::setSelectorsTakeTouches(bool takes)
{
    // Keys do not pass through the buttons, so disabling those would not stop them; onKeyDown is
    // held back by this flag.
    m_frozen = !takes;
    for (QQuickItem *s : selectors())
        s->setEnabled(takes);
}

void QuickmatchMultiplayerComponent::setSelectorsVisible(bool visible)
{
    for (QQuickItem *s : selectors())
        s->setVisible(visible);
}

bool QuickmatchMultiplayerComponent::selectorsTakePicks() const
{
    if (m_frozen)
        return false;
    const QList<QQuickItem *> list = selectors();
    // all_of is true for an empty list, so a layout without selectors has to be ruled out first.
    // One hidden selector is enough to refuse the keys, and isVisible is also false when a parent
    // item is hidden.
    return !list.isEmpty() && std::all_of(list.cbegin(), list.cend(), [](QQuickItem *s) { return s->isVisible(); });
}

void QuickmatchMultiplayerComponent::freezeSelectors()
{
    setSelectorsTakeTouches(false);
}

void QuickmatchMultiplayerComponent::unfreezeSelectors()
{
    setSelectorsTakeTouches(true);
}

void QuickmatchMultiplayerComponent::newSet()
{
    AbstractQuickmatchComponent::newSet();
    setSelectorsVisible(true);
}

void QuickmatchMultiplayerComponent::removeDistractors(int n)
{
    AbstractQuickmatchComponent::removeDistractors(n);
    setSelectorsVisible(false);
}

void QuickmatchMultiplayerComponent::onPauseClicked()
{
    AbstractQuickmatchComponent::onPauseClicked();
    openPauseMenu(kPauseMenuFile);
}

void QuickmatchMultiplayerComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractQuickmatchComponent::onPauseMenuClose(event);
    unfreezeSelectors();
}

// True means that the key was taken, even if judgePick then ignores the pick, as it does on a
// blank field.
bool QuickmatchMultiplayerComponent::onKeyDown(int key)
{
    if (!selectorsTakePicks())
        return false;
    switch (key) {
    case Qt::Key_Q:
        flClicked(0, 2);
        return true;
    // Key A gives field 1 and player 2: a pick on the bottom field, scored on the teal display.
    case Qt::Key_A:
        flClicked(1, 2);
        return true;
    case Qt::Key_O:
        flClicked(0, 1);
        return true;
    case Qt::Key_L:
        flClicked(1, 1);
        return true;
    default:
        return false;
    }
}

void QuickmatchMultiplayerComponent::onP1Line0Selected()
{
    onTouch([this] { flClicked(0, 1); });
}

void QuickmatchMultiplayerComponent::onP1Line1Selected()
{
    onTouch([this] { flClicked(1, 1); });
}

void QuickmatchMultiplayerComponent::onP2Line0Selected()
{
    onTouch([this] { flClicked(0, 2); });
}

void QuickmatchMultiplayerComponent::onP2Line1Selected()
{
    onTouch([this] { flClicked(1, 2); });
}

void QuickmatchMultiplayerComponent::flClicked(int n, int player)
{
    // The player number travels inside the callback, so the shared judging needs to know only the
    // field.
    judgePick(n, [this, player] { return scoreOf(player); });
}

void QuickmatchMultiplayerComponent::incorrect(int n, int player)
{
    wrongPick(n, [this, player] { return scoreOf(player); });
}

void QuickmatchMultiplayerComponent::correct(int n, int player)
{
    rightPick(n, [this, player] { return scoreOf(player); });
}

} // namespace parolino
