#pragma once

#include "support/fakes.h"
#include "app/parolino.h"
#include "guess/guesspausemenu.h"
#include "guess/guessthenextlinecomponent.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

namespace parolino::test {

// `count` plain lines: "native N" / "cible_N" for line number N.
inline StoryScript guessScript(int count)
{
    StoryScript script;
    for (int i = 1; i <= count; ++i)
        script.append(MovieLine{QStringLiteral("native %1").arg(i), QStringLiteral("cible_%1").arg(i), true, -1});
    return script;
}

// The Guess the Next Line layout over a story of our own and the fakes,
// without a window or a screen stack of QML. The random source is scripted
// before the component makes its first round.
class GuessHarness
{
public:
    explicit GuessHarness(const StoryScript &script, std::initializer_list<double> draws = {},
                          bool hasAudio = true)
    {
        platform.random.script(draws);
        app = std::make_unique<Parolino>(platform.platform());
        auto stack = std::make_unique<RecordingStack>();
        stack->names = {QStringLiteral("GuessTheNextLineView")};
        screens = stack.get();
        app->setScreenStack(std::move(stack));
        app->movieData = std::make_shared<const StoryScript>(script);
        app->audioURLBase = QStringLiteral("./snd/test/");
        app->addZeroesToAudio = true;
        app->hasAudio = hasAudio;
        app->selectedLanguage = Parolino::FRENCH;
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent layout(engine.get(), QUrl(QStringLiteral("qrc:/Parolino/guess/GuessPlayfield.qml")));
        QObject *object = layout.create();
        if (!object)
            qFatal("%s", qPrintable(layout.errorString()));
        component.reset(qobject_cast<GuessTheNextLineComponent *>(object));
    }
    ~GuessHarness()
    {
        component.reset();
        engine.reset();
    }

    GuessTheNextLineComponent *c() const { return component.get(); }
    SelectionArea *box(int i) const { return component->selectionAreas.value(i); }
    // A box that does not hold the answer line, or -1.
    int wrongBox(int skip = -1) const
    {
        for (int i = 0; i < 3; ++i)
            if (i != component->correctTA && i != skip && box(i)->holdsLine())
                return i;
        return -1;
    }
    QString given() const { return component->currentLineArea->text(); }
    QString hint() const { return component->translationHintArea->text(); }
    QList<int> candidates() const
    {
        QList<int> lines;
        for (int i = 0; i < 3; ++i)
            lines.append(box(i)->lineNum());
        return lines;
    }
    // The picture level a hint button shows (the one visible image), or -1.
    static int shownLevel(AbstractHint *hint)
    {
        int shown = -1;
        for (int level = 0; level < hint->images.size(); ++level)
            if (hint->images[level] && hint->images[level]->isVisible())
                shown = shown == -1 ? level : -2;
        return shown;
    }

    // Wins the round and goes on to the next one.
    void winRound()
    {
        component->onSelectionMade(component->correctTA);
        component->onSummaryContinueClicked();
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
    QList<FakeChannel *> playing() const { return platform.audio.playing(); }

    // Opens the pause menu as the pause button does.
    GuessPauseMenu *pause()
    {
        component->onPauseClicked();
        return openMenu();
    }
    GuessPauseMenu *openMenu() const
    {
        for (auto *m : component->findChildren<GuessPauseMenu *>())
            if (m->parentItem() == component.get())
                return m;
        return nullptr;
    }

    mutable TestPlatform platform;
    std::unique_ptr<Parolino> app;
    RecordingStack *screens = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<GuessTheNextLineComponent> component;
};

} // namespace parolino::test
