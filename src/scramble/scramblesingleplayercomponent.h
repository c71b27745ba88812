#pragma once

#include "glossary/plutils.h"
#include "scramble/scrambleabstractcomponent.h"

namespace parolino {

// One-player Scramble: the wrong-answer sound, the gloss of a wrongly
// pressed chunk, running totals and the streak label from 20 in a row on.
class ScrambleSinglePlayerComponent : public ScrambleAbstractComponent
{
    Q_OBJECT
    QML_ELEMENT
    // Read-only to QML: the presses set it.
    Q_PROPERTY(int currentInARow READ currentInARow NOTIFY currentInARowChanged)

public:
    static inline const QString PAUSE_MENU_FILE = QStringLiteral("scramble/ScrambleSinglePauseOverlay.qml");

    explicit ScrambleSinglePlayerComponent(QQuickItem *parent = nullptr);

    int totalCorrect = 0;
    int totalIncorrect = 0;
    GlossMapPtr metaKey;

    int currentInARow() const { return m_currentInARow; }
    void setCurrentInARow(int n);

    void onCreationComplete() override;
    void createButtons(const QStringList &chunks) override;
    void correct(ScrambleButton *button) override;
    void incorrect(ScrambleButton *button) override;
    void onPauseClicked() override;
    void onPauseMenuClose(ParolinoEvent &event) override;

    void removeGloss();
    void gloss(ScrambleButton *button);
    void roundComplete() {}

signals:
    void currentInARowChanged();
    // The streak label grows from a point (the layout runs the tween).
    void inARowLabelGrow();

private:
    int m_currentInARow = 0;
};

} // namespace parolino
