#pragma once

#include "app/parolinoview.h"

namespace parolino {

// The Reference screen. Its whole content is one ReferenceComponent.
class ReferenceView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ReferenceView(QQuickItem *parent = nullptr);
};

} // namespace parolino
