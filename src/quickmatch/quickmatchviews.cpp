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
    takesKeys = true;
}

bool QuickmatchMultiplayerView::onKeyInput(const KeyInput &key)
{
    if (!key.pressed || key.autoRepeat)
        return false;
    auto *game = findChild<QuickmatchMultiplayerComponent *>();
    return game && game->onKeyDown(key.key);
}

} // namespace parolino
