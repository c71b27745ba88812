/*
 * Titles the screen with the shared view name for this game.
 */
#include "guess/guessthenextlineview.h"
#include "core/viewnames.h"

namespace parolino {

GuessTheNextLineView::GuessTheNextLineView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(views::guess);
}

} // namespace parolino
