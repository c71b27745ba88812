#pragma once

#include "support/screenharness.h"
#include "quickmatch/quickmatchmultiplayercomponent.h"
#include "quickmatch/quickmatchpausemenus.h"
#include "quickmatch/quickmatchsingleplayercomponent.h"

namespace parolino::test {

// Random values that draw, for each of `sets` sets from line 0 on, the five
// lines after the line to match, and keep the drawn order.
inline QList<double> setDraws(int lineCount, int sets)
{
    QList<double> values;
    for (int s = 0; s < sets; ++s) {
        for (int d = 1; d <= 5; ++d)
            values.append((double((s + d) % lineCount) + 0.5) / lineCount);
        for (int i = 0; i < 6; ++i)
            values.append(0.0);
    }
    return values;
}

// A Quickmatch game on the real board. By default every set of a 20-line
// story is the line to match and the five lines after it, in that order
// (random 0 keeps the shuffle's order).
template <typename Component>
class QuickmatchHarness
    : public ScreenHarness<Component, QuickmatchPauseMenu, &Component::onMenuButtonPressed>
{
    using Base = ScreenHarness<Component, QuickmatchPauseMenu, &Component::onMenuButtonPressed>;

public:
    explicit QuickmatchHarness(const StoryScript &script = plainScript(20), bool scriptRandom = true)
        : Base(script, {.viewName = QStringLiteral("QuickmatchView"),
                        .layout = QUrl(QStringLiteral("qrc:/Parolino/quickmatch/TestBoard.qml")),
                        .source = board(),
                        .draws = scriptRandom ? setDraws(int(script.size()), 8) : QList<double>()})
    {
    }

    LineSelector *field(int n) const { return this->component->l2TextAreas[n]; }
    QString shown(int n) const { return field(n)->textArea->text(); }
    QString native() const { return this->component->lineDisplayText->textArea->text(); }
    // Position in the set of the line a field offers, or "-" while it is blank.
    QString position(int n) const
    {
        LineSelector *f = field(n);
        return f->hasLine() ? QString::number(this->component->currentSet.indexOf(f->lineNum())) : QStringLiteral("-");
    }
    QString positions() const { return position(0) + QLatin1Char(',') + position(1); }
    int timerObjects() const { return int(this->component->template findChildren<Timer *>().size()); }

private:
    // The game's component with the board over it.
    static QByteArray board()
    {
        const char *type = std::is_same_v<Component, QuickmatchMultiplayerComponent> ? "QuickmatchMultiplayerComponent"
                                                                                     : "QuickmatchSinglePlayerComponent";
        return QStringLiteral("import QtQuick\nimport Parolino\n%1 { id: game; width: 960; height: 640; "
                              "QuickmatchBoard { game: game } }")
            .arg(QLatin1String(type))
            .toUtf8();
    }
};

using SingleHarness = QuickmatchHarness<QuickmatchSinglePlayerComponent>;
using MultiHarness = QuickmatchHarness<QuickmatchMultiplayerComponent>;

} // namespace parolino::test
