#pragma once

#include "app/parolinoview.h"

#include <QColor>
#include <QPointer>

namespace parolino {

class ParolinoHomeComponent;

// The home screen: pushes the chosen mode's screen, and keeps the Back key
// from acting while it is the active screen.
class ParolinoHomeView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    // True once its content has frozen for loading a mode: such a home is
    // never used again.
    Q_PROPERTY(bool frozen READ isFrozen NOTIFY frozenChanged)

public:
    static constexpr quint32 BACKGROUND_COLOR = 0xFFB873;

    explicit ParolinoHomeView(QQuickItem *parent = nullptr);

    QColor backgroundColor() const { return QColor::fromRgb(BACKGROUND_COLOR); }
    bool isFrozen() const;

    // Pushes the screen of a mode constant; throws "unrecognized selection"
    // for any other value.
    void onSelection(int mode);
    // Stops the Back key; every other key passes.
    bool onKeyInput(const KeyInput &key) override;

    ParolinoHomeComponent *component() const { return m_component; }
    void setComponent(ParolinoHomeComponent *component);

signals:
    void frozenChanged();

private:
    QPointer<ParolinoHomeComponent> m_component;
};

} // namespace parolino
