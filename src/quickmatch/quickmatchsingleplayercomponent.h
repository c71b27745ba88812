#pragma once

#include "quickmatch/abstractquickmatchcomponent.h"

namespace parolino {

// One player touches the answer fields: a wrong pick costs a point (never
// below zero) and sounds the wrong-answer effect, a right pick stops the
// set, plays the line's audio and earns a point.
class QuickmatchSinglePlayerComponent : public AbstractQuickmatchComponent
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QuickmatchSinglePlayerComponent(QQuickItem *parent = nullptr);

    void onCreationComplete() override;
    void freezeSelectors() override;
    void unfreezeSelectors() override;
    void onPauseClicked() override;
    void onPauseMenuClose(ParolinoEvent &event) override;

    // A touch down on answer field n.
    void onFieldPressed(int n);
    void correct(int n);

protected:
    void incorrect(int n);

private:
    QuickmatchScoreBox *scoreBox() const;
    void setFieldsTakeTouches(bool takes);
};

} // namespace parolino
