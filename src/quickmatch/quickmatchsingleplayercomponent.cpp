/*
 * Makes the two answer fields themselves the controls for one player. A press on a field passes
 * through onTouch to onFieldPressed, and from there to the inherited judgePick, with the single
 * score display as the box to change. Freezing and unfreezing switch the touches of both fields
 * together.
 */
#include "quickmatch/quickmatchsingleplayercomponent.h"

namespace parolino {

namespace {
const QString kPauseMenuFile = QStringLiteral("quickmatch/QuickmatchSinglePauseOverlay.qml");
} // namespace

QuickmatchSinglePlayerComponent::QuickmatchSinglePlayerComponent(QQuickItem *parent)
    : AbstractQuickmatchComponent(parent)
{
    setState(SINGLE_NO_PIC);
}

void QuickmatchSinglePlayerComponent::onCreationComplete()
{
    AbstractQuickmatchComponent::onCreationComplete();
    for (int n = 0; n < 2; ++n) {
        if (LineSelector *f = field(n)) {
            // Dropping the earlier connection first keeps a repeated call from connecting twice,
            // which would judge one press two times.
            disconnect(f, &LineSelector::pressed, this, nullptr);
            connect(f, &LineSelector::pressed, this, [this, n] { onTouch([this, n] { onFieldPressed(n); }); });
        }
    }
}

void QuickmatchSinglePlayerComponent::setFieldsTakeTouches(bool takes)
{
    for (LineSelector *f : l2TextAreas)
        if (f)
            f->setTakesTouches(takes);
}

void QuickmatchSinglePlayerComponent::freezeSelectors()
{
    setFieldsTakeTouches(false);
}

void QuickmatchSinglePlayerComponent::unfreezeSelectors()
{
    setFieldsTakeTouches(true);
}

void QuickmatchSinglePlayerComponent::onPauseClicked()
{
    AbstractQuickmatchComponent::onPauseClicked();
    openPauseMenu(kPauseMenuFile);
}

void QuickmatchSinglePlayerComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractQuickmatchComponent::onPauseMenuClose(event);
    // The fields take touches again only after the base class has handled the close.
    unfreezeSelectors();
}

QuickmatchScoreBox *QuickmatchSinglePlayerComponent::scoreBox() const
{
    // This is null when there is no single score display.
    return scoreDisplaySingle;
}

void QuickmatchSinglePlayerComponent::onFieldPressed(int n)
{
    judgePick(n, [this] { return scoreBox(); });
}

void QuickmatchSinglePlayerComponent::incorrect(int n)
{
    wrongPick(n, [this] { return scoreBox(); });
}

void QuickmatchSinglePlayerComponent::correct(int n)
{
    rightPick(n, [this] { return scoreBox(); });
}

} // namespace parolino
