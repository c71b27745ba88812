#include "quickmatch/quickmatchviews.h"
#include "app/parolino.h"
#include "core/viewnames.h"
#include "quickmatch/quickmatchmultiplayercomponent.h"

namespace parolino {

QuickmatchSinglePlayerView::QuickmatchSinglePlayerView(QQuickItem *parent) : ParolinoView(parent) {}

QString QuickmatchSinglePlayerView::viewName() const
{
    return views::quickmatchSingle;
}

QuickmatchMultiplayerView::QuickmatchMultiplayerView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(views::quickmatchMulti);
}

QuickmatchMultiplayerView::~QuickmatchMultiplayerView()
{
    onViewDeactivate();
}

void QuickmatchMultiplayerView::onCreationComplete()
{
    ParolinoView::onCreationComplete();
}

QuickmatchMultiplayerComponent *QuickmatchMultiplayerView::game() const
{
    return findChild<QuickmatchMultiplayerComponent *>();
}

void QuickmatchMultiplayerView::onViewActivate()
{
    if (!context || m_keyListener)
        return;
    m_keyListener = context->addKeyListener(this, 0, [this](int key) {
        QuickmatchMultiplayerComponent *g = game();
        return isActive() && g && g->onKeyDown(key);
    });
}

void QuickmatchMultiplayerView::onViewDeactivate()
{
    if (context && m_keyListener)
        context->removeKeyListener(m_keyListener);
    m_keyListener = 0;
}

} // namespace parolino
