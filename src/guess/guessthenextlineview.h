#pragma once

#include "app/parolinoview.h"

namespace parolino {

// The Guess the Next Line screen. Its whole content is one
// GuessTheNextLineComponent.
class GuessTheNextLineView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GuessTheNextLineView(QQuickItem *parent = nullptr);
};

} // namespace parolino
