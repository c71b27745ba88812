#pragma once

#include "support/fakes.h"
#include "app/parolino.h"
#include "reference/referencecomponent.h"
#include "reference/referencepausemenu.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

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

// The Reference playback layout over a story of our own and the fakes,
// without a window or a screen stack of QML.
class ReferenceHarness
{
public:
    explicit ReferenceHarness(const StoryScript &script, int language = Parolino::FRENCH,
                              AudioBackend *audio = nullptr)
    {
        Platform p = platform.platform();
        if (audio)
            p.audio = audio;
        app = std::make_unique<Parolino>(p);
        auto stack = std::make_unique<RecordingStack>();
        stack->names = {QStringLiteral("ReferenceView")};
        screens = stack.get();
        app->setScreenStack(std::move(stack));
        app->movieData = std::make_shared<const StoryScript>(script);
        app->audioURLBase = QStringLiteral("./snd/test/");
        app->addZeroesToAudio = true;
        app->hasAudio = true;
        app->selectedLanguage = language;
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent layout(engine.get(), QUrl(QStringLiteral("qrc:/Parolino/reference/ReferencePlayback.qml")));
        QObject *object = layout.create();
        if (!object)
            qFatal("%s", qPrintable(layout.errorString()));
        component.reset(qobject_cast<ReferenceComponent *>(object));
    }
    ~ReferenceHarness()
    {
        component.reset();
        engine.reset();
    }

    ReferenceComponent *c() const { return component.get(); }
    QString top() const { return text(component->topLine); }
    QString bottom() const { return text(component->bottomLine); }
    QString button() const { return component->showAndNextLineButton->state(); }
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
    int runningTimers() const
    {
        int n = 0;
        for (Timer *t : {component->autoTimerForTargetFirstInitialPause, component->autoTimerForTargetFirstSecondaryPause,
                         component->autoTimerForNativeFirstInitialPause, component->autoTimerForNativeFirstSecondaryPause})
            n += t && t->running();
        return n;
    }
    void advance(qint64 ms) { platform.clock.advance(ms); }

    // Opens the pause menu as the pause button does.
    ReferencePauseMenu *pause()
    {
        component->onPauseClicked();
        const auto menus = component->findChildren<ReferencePauseMenu *>();
        return menus.isEmpty() ? nullptr : menus.last();
    }
    ReferencePauseMenu *openMenu() const
    {
        for (auto *m : component->findChildren<ReferencePauseMenu *>())
            if (m->parentItem() == component.get())
                return m;
        return nullptr;
    }

    mutable TestPlatform platform;
    std::unique_ptr<Parolino> app;
    RecordingStack *screens = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<ReferenceComponent> component;
};

} // namespace parolino::test
