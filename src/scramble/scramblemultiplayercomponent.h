#pragma once

#include "scramble/scrambleabstractcomponent.h"

namespace parolino {

class Timer;

// Two-player Scramble: twin button sets of the same shuffled chunks, a point
// for each chunk placed, and a 3000 ms freeze of the presser's set after a
// wrong press.
class ScrambleMultiPlayerComponent : public ScrambleAbstractComponent
{
    Q_OBJECT
    QML_ELEMENT
    // Read-only to QML: a store dispatches score events, whose listeners may throw.
    Q_PROPERTY(int numCorrectP1 READ numCorrectP1 NOTIFY numCorrectChanged)
    Q_PROPERTY(int numCorrectP2 READ numCorrectP2 NOTIFY numCorrectChanged)

public:
    static constexpr int FREEZE_DURATION = 3000;
    static inline const QString P1_CORRECT_CHANGED = QStringLiteral("P1CorrectChanged");
    static inline const QString P2_CORRECT_CHANGED = QStringLiteral("P2CorrectChanged");
    static inline const QString PAUSE_MENU_FILE = QStringLiteral("scramble/ScrambleMultiPauseOverlay.qml");

    explicit ScrambleMultiPlayerComponent(QQuickItem *parent = nullptr);

    Timer *freezeTimer1 = nullptr;
    Timer *freezeTimer2 = nullptr;

    int numCorrectP1() const { return m_numCorrectP1; }
    // Every store dispatches P1CorrectChanged, changed or not.
    void setNumCorrectP1(int n);
    int numCorrectP2() const { return m_numCorrectP2; }
    void setNumCorrectP2(int n);

    void onCreationComplete() override;
    void gotoLine(int n) override;
    void createButtons(const QStringList &chunks) override;
    void correct(ScrambleButton *button) override;
    void incorrect(ScrambleButton *button) override;
    void removeAllButtons() override;
    QList<ScrambleButton *> getCurrentWordButtons() const override;
    QList<ScrambleButton *> getCurrentWordButtonsSingle(int player) const override;
    void onPauseClicked() override;
    void onPauseMenuClose(ParolinoEvent &event) override;


signals:
    void numCorrectChanged();

private:
    void freezeRemainingButtons(int player);
    void unfreeze1();
    void unfreeze2();
    void unfreeze(int player);
    void resetFreezeTimers();
    void dispatchScore(const QString &type);

    int m_numCorrectP1 = 0;
    int m_numCorrectP2 = 0;
};

} // namespace parolino
