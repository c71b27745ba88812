#pragma once

#include "support/fakes.h"
#include "app/parolino.h"
#include "widgets/linedisplay.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

namespace parolino::test {

inline MovieLine line(const QString &native, const QString &target)
{
    return MovieLine{native, target, true, -1};
}

// `count` plain lines: "native N" / "cible_N" for line number N.
inline StoryScript plainScript(int count)
{
    StoryScript script;
    for (int i = 1; i <= count; ++i)
        script.append(line(QStringLiteral("native %1").arg(i), QStringLiteral("cible_%1").arg(i)));
    return script;
}

// A script as a pattern: 'x' a line ("native N" / "cible_N" for line
// number N, counting every position), '.' an empty position.
inline StoryScript holedScript(const QString &pattern)
{
    StoryScript script;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        script.append(pattern[i] == QLatin1Char('x')
                          ? line(QStringLiteral("native %1").arg(i + 1), QStringLiteral("cible_%1").arg(i + 1))
                          : MovieLine{});
    return script;
}

// What a mode sets before its layout is created: components draw random
// numbers and load audio while they are made.
struct ScreenSetup {
    QString viewName{};
    QUrl layout{};                              // the layout's file, or the address `source` loads as
    QByteArray source{};                        // the layout's QML when it has no file of its own
    QList<double> draws{};                      // random values, scripted before the game is made
    AudioBackend *audio = nullptr;              // in place of the fake audio
    bool hasAudio = true;
    std::optional<int> language{};              // the game's default when unset
    std::function<void(Parolino &)> configure{}; // anything else
};

// A mode's layout over a story of our own and the fakes, without a window
// or a screen stack of QML. `openPause` is what the pause button calls.
template <typename Component, typename PauseMenu, auto openPause = &Component::onPauseClicked>
class ScreenHarness
{
public:
    ScreenHarness(const StoryScript &script, const ScreenSetup &setup)
    {
        platform.random.script(setup.draws);
        Platform p = platform.platform();
        if (setup.audio)
            p.audio = setup.audio;
        app = std::make_unique<Parolino>(p);
        auto stack = std::make_unique<RecordingStack>();
        stack->names = {setup.viewName};
        screens = stack.get();
        app->setScreenStack(std::move(stack));
        app->movieData = std::make_shared<const StoryScript>(script);
        app->audioURLBase = QStringLiteral("./snd/test/");
        app->addZeroesToAudio = true;
        app->hasAudio = setup.hasAudio;
        if (setup.language)
            app->selectedLanguage = *setup.language;
        if (setup.configure)
            setup.configure(*app);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent layout(engine.get());
        if (setup.source.isEmpty())
            layout.loadUrl(setup.layout);
        else
            layout.setData(setup.source, setup.layout);
        QObject *object = layout.create();
        if (!object)
            qFatal("%s", qPrintable(layout.errorString()));
        component.reset(qobject_cast<Component *>(object));
    }

    Component *c() const { return component.get(); }
    static QString text(LineDisplay *line)
    {
        return line && line->textArea ? line->textArea->text() : QStringLiteral("<no text area>");
    }
    static QString path(int lineNumber) { return QStringLiteral("./snd/test/%1.mp3").arg(lineNumber, 3, 10, QLatin1Char('0')); }

    // The last playback of a line (1-based number), or null.
    FakeChannel *channelOf(int lineNumber) const
    {
        for (qsizetype i = platform.audio.channels.size() - 1; i >= 0; --i) {
            FakeChannel *ch = platform.audio.channels[i];
            if (ch && ch->sound()->path() == path(lineNumber))
                return ch;
        }
        return nullptr;
    }
    FakeChannel *lastChannel() const { return platform.audio.lastChannel(); }
    QList<FakeChannel *> playing() const { return platform.audio.playing(); }
    void advance(qint64 ms) { platform.clock.advance(ms); }

    // Opens the pause menu as the pause button does.
    PauseMenu *pause()
    {
        (component.get()->*openPause)();
        return openMenu();
    }
    // The pause menu over the layout, or null.
    PauseMenu *openMenu() const
    {
        for (auto *m : component->template findChildren<PauseMenu *>())
            if (m->parentItem() == component.get())
                return m;
        return nullptr;
    }

    // Destroyed in reverse: the layout, then its engine, then the game.
    mutable TestPlatform platform;
    std::unique_ptr<Parolino> app;
    RecordingStack *screens = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<Component> component;
};

} // namespace parolino::test
