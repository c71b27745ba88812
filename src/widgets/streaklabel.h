#pragma once

#include <QString>

namespace parolino {

class ScaleTextArea;

// A game screen's streak label: "N<suffix>", centred. Hidden up to
// `hiddenUpTo`; past it, every `popEvery`-th count shows it again at
// `popScale`, and the layout grows it back to full size. The mode keeps its
// own texts, bounds and tweens.
class StreakLabel
{
public:
    StreakLabel(QString suffix, int hiddenUpTo, int popEvery, double popScale);

    // Writes the count and hides or pops the label by it; true when it
    // popped in. Nothing happens without a label.
    bool show(ScaleTextArea *label, int count) const;
    // At a multiple of `popEvery`: the label is shown at `popScale`; true
    // when it popped in.
    bool popIn(ScaleTextArea *label, int count) const;
    void hide(ScaleTextArea *label) const;
    QString text(int count) const;

private:
    QString m_suffix;
    int m_hiddenUpTo;
    int m_popEvery;
    double m_popScale;
};

} // namespace parolino
