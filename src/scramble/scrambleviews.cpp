#include "scramble/scrambleviews.h"
#include "core/viewnames.h"

namespace parolino {

ScrambleAbstractView::ScrambleAbstractView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(TITLE);
}

ScrambleSinglePlayerView::ScrambleSinglePlayerView(QQuickItem *parent) : ScrambleAbstractView(parent)
{
    setTitle(views::scrambleSingle);
    viewName = views::scrambleSingle;
}

ScrambleMultiPlayerView::ScrambleMultiPlayerView(QQuickItem *parent) : ScrambleAbstractView(parent)
{
    viewName = views::scrambleMulti;
}

} // namespace parolino
