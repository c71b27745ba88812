#include "reference/referenceview.h"
#include "core/viewnames.h"

namespace parolino {

ReferenceView::ReferenceView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(views::reference);
}

} // namespace parolino
