#pragma once

#include "support/fakes.h"
#include "app/parolino.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "scramble/scramblesingleplayercomponent.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

namespace parolino::test {

inline MovieLine line(const QString &native, const QString &target)
{
    return MovieLine{native, target, true, -1};
}

// A target line of n distinct chunks "w1 w2 ... wn".
inline QString chunks(int n)
{
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words.join(QLatin1Char(' '));
}

// A Scramble playfield (one or two players) over a story of our own and the
// fakes, without a window. The random source gives 0, so the buttons stand
// in line order unless a test scripts it.
template <typename Component>
class ScrambleHarness
{
public:
    explicit ScrambleHarness(const StoryScript &script, bool hasAudio = true)
    {
        app = std::make_unique<Parolino>(platform.platform());
        auto stack = std::make_unique<RecordingStack>();
        stack->names = {QStringLiteral("ScrambleView")};
        screens = stack.get();
        app->setScreenStack(std::move(stack));
        app->movieData = std::make_shared<const StoryScript>(script);
        app->audioURLBase = QStringLiteral("./snd/test/");
        app->imageURLBase = QStringLiteral("./img/test.");
        app->addZeroesToAudio = true;
        app->hasAudio = hasAudio;
        app->selectedLanguage = Parolino::FRENCH;
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        const bool single = std::is_same_v<Component, ScrambleSinglePlayerComponent>;
        QQmlComponent layout(engine.get(), QUrl(single ? QStringLiteral("qrc:/Parolino/scramble/ScrambleSinglePlayfield.qml")
                                                       : QStringLiteral("qrc:/Parolino/scramble/ScrambleMultiPlayfield.qml")));
        QObject *object = layout.create();
        if (!object)
            qFatal("%s", qPrintable(layout.errorString()));
        component.reset(qobject_cast<Component *>(object));
    }
    ~ScrambleHarness()
    {
        component.reset();
        engine.reset();
    }

    Component *c() const { return component.get(); }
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
    QString top() const { return c()->topLine->textArea->text(); }
    QString bottom() const { return c()->bottomLine->textArea->text(); }
    // Effects played, without the wrong-answer sound.
    QStringList notes() const
    {
        QStringList list = platform.audio.effectPlays;
        list.removeAll(QStringLiteral("audioMicroRuurp"));
        return list;
    }
    // Removes buttons the way the next line does, and lets deferred deletes run.
    void flush() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    mutable TestPlatform platform;
    std::unique_ptr<Parolino> app;
    RecordingStack *screens = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<Component> component;
};

using SingleHarness = ScrambleHarness<ScrambleSinglePlayerComponent>;
using MultiHarness = ScrambleHarness<ScrambleMultiPlayerComponent>;

} // namespace parolino::test
