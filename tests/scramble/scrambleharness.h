#pragma once

#include "support/screenharness.h"
#include "scramble/scrambledpausemenus.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "scramble/scramblesingleplayercomponent.h"

namespace parolino::test {

// A target line of n distinct chunks "w1 w2 ... wn".
inline QString chunks(int n)
{
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words.join(QLatin1Char(' '));
}

template <typename Component>
using ScramblePauseMenu = std::conditional_t<std::is_same_v<Component, ScrambleSinglePlayerComponent>,
                                             ScrambledSinglePauseMenu, ScrambledMultiPauseMenu>;

// A Scramble playfield (one or two players). The random source gives 0, so
// the buttons stand in line order unless a test scripts it.
template <typename Component>
class ScrambleHarness : public ScreenHarness<Component, ScramblePauseMenu<Component>>
{
    using Base = ScreenHarness<Component, ScramblePauseMenu<Component>>;
    static constexpr bool single = std::is_same_v<Component, ScrambleSinglePlayerComponent>;

public:
    // `configure` sets anything else before the playfield is made.
    explicit ScrambleHarness(const StoryScript &script, bool hasAudio = true,
                             const std::function<void(Parolino &)> &configure = {})
        : Base(script, {.viewName = QStringLiteral("ScrambleView"),
                        .layout = QUrl(single ? QStringLiteral("qrc:/Parolino/scramble/ScrambleSinglePlayfield.qml")
                                              : QStringLiteral("qrc:/Parolino/scramble/ScrambleMultiPlayfield.qml")),
                        .hasAudio = hasAudio,
                        .language = Parolino::FRENCH,
                        .configure = [configure](Parolino &app) {
                            app.imageURLBase = QStringLiteral("./img/test.");
                            if (configure)
                                configure(app);
                        }})
    {
    }

    using Base::c;
    QList<ScrambleButton *> set(int player = 0) const { return c()->getCurrentWordButtonsSingle(player); }
    // The first button of a set showing that chunk and taking presses.
    ScrambleButton *button(const QString &label, int player = 0) const
    {
        for (ScrambleButton *b : set(player))
            if (b->label() == label && b->isEnabled())
                return b;
        return nullptr;
    }
    // Presses a button as a touch going down on it does.
    bool press(const QString &label, int player = 0) const
    {
        ScrambleButton *b = button(label, player);
        if (!b)
            return false;
        emit b->pressed(b);
        return true;
    }
    QStringList labels(int player = 0) const
    {
        QStringList list;
        for (ScrambleButton *b : set(player))
            list << b->label();
        return list;
    }
    QList<int> statuses(int player = 0) const
    {
        QList<int> list;
        for (ScrambleButton *b : set(player))
            list << b->status();
        return list;
    }
    QString top() const { return Base::text(c()->topLine); }
    QString bottom() const { return Base::text(c()->bottomLine); }
    // Effects played, without the wrong-answer sound.
    QStringList notes() const
    {
        QStringList list = this->platform.audio.effectPlays;
        list.removeAll(QStringLiteral("audioMicroRuurp"));
        return list;
    }
    // Removes buttons the way the next line does, and lets deferred deletes run.
    void flush() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

using SingleHarness = ScrambleHarness<ScrambleSinglePlayerComponent>;
using MultiHarness = ScrambleHarness<ScrambleMultiPlayerComponent>;

} // namespace parolino::test
