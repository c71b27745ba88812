#pragma once

#include "support/fakes.h"
#include "app/parolino.h"
#include "quickmatch/quickmatchmultiplayercomponent.h"
#include "quickmatch/quickmatchpausemenus.h"
#include "quickmatch/quickmatchsingleplayercomponent.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <deque>
#include <memory>

namespace parolino::test {

// `count` plain lines: "native N" / "cible_N" for line number N.
inline StoryScript quickmatchScript(int count)
{
    StoryScript script;
    for (int i = 1; i <= count; ++i)
        script.append(MovieLine{QStringLiteral("native %1").arg(i), QStringLiteral("cible_%1").arg(i), true, -1});
    return script;
}

// Hands out the values given, then repeats the last one.
class QueuedRandom : public RandomSource
{
public:
    double next() override
    {
        if (!values.empty()) {
            last = values.front();
            values.pop_front();
        }
        ++draws;
        return last;
    }
    std::deque<double> values;
    double last = 0.0;
    int draws = 0;
};

// A Quickmatch game on the real board over a story of our own and the
// fakes, without a window or a screen stack of QML. By default every set of
// a 20-line story is the line to match and the five lines after it, in that
// order (random 0 keeps the shuffle's order).
template <typename Component>
class QuickmatchHarness
{
public:
    explicit QuickmatchHarness(const StoryScript &script = quickmatchScript(20), bool scriptRandom = true)
    {
        if (scriptRandom)
            scriptSets(int(script.size()), 8);
        Platform p = platform.platform();
        p.random = &random;
        app = std::make_unique<Parolino>(p);
        auto stack = std::make_unique<RecordingStack>();
        stack->names = {QStringLiteral("QuickmatchView")};
        screens = stack.get();
        app->setScreenStack(std::move(stack));
        app->movieData = std::make_shared<const StoryScript>(script);
        app->audioURLBase = QStringLiteral("./snd/test/");
        app->addZeroesToAudio = true;
        app->hasAudio = true;
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        const char *type = std::is_same_v<Component, QuickmatchMultiplayerComponent> ? "QuickmatchMultiplayerComponent"
                                                                                     : "QuickmatchSinglePlayerComponent";
        QQmlComponent layout(engine.get());
        layout.setData(QStringLiteral("import QtQuick\nimport Parolino\n%1 { id: game; width: 960; height: 640; "
                                      "QuickmatchBoard { game: game } }")
                           .arg(QLatin1String(type))
                           .toUtf8(),
                       QUrl(QStringLiteral("qrc:/Parolino/quickmatch/TestBoard.qml")));
        QObject *object = layout.create();
        if (!object)
            qFatal("%s", qPrintable(layout.errorString()));
        component.reset(qobject_cast<Component *>(object));
    }
    ~QuickmatchHarness()
    {
        component.reset();
        engine.reset();
    }

    // Random values that draw, for each of `sets` sets from line 0 on, the
    // five lines after the line to match, and keep the drawn order.
    void scriptSets(int lineCount, int sets)
    {
        random.values.clear();
        for (int s = 0; s < sets; ++s) {
            for (int d = 1; d <= 5; ++d)
                random.values.push_back((double((s + d) % lineCount) + 0.5) / lineCount);
            for (int i = 0; i < 6; ++i)
                random.values.push_back(0.0);
        }
    }

    Component *c() const { return component.get(); }
    LineSelector *field(int n) const { return component->l2TextAreas[n]; }
    QString shown(int n) const { return field(n)->textArea->text(); }
    QString native() const { return component->lineDisplayText->textArea->text(); }
    // Position in the set of the line a field offers, or "-" while it is blank.
    QString position(int n) const
    {
        LineSelector *f = field(n);
        return f->hasLine() ? QString::number(component->currentSet.indexOf(f->lineNum())) : QStringLiteral("-");
    }
    QString positions() const { return position(0) + QLatin1Char(',') + position(1); }
    void advance(qint64 ms) { platform.clock.advance(ms); }
    static QString path(int lineNumber) { return QStringLiteral("./snd/test/%1.mp3").arg(lineNumber, 3, 10, QLatin1Char('0')); }
    // Opens the pause menu as the pause button does.
    QuickmatchPauseMenu *pause()
    {
        component->onMenuButtonPressed();
        return openMenu();
    }
    QuickmatchPauseMenu *openMenu() const
    {
        for (auto *m : component->template findChildren<QuickmatchPauseMenu *>())
            if (m->parentItem() == component.get())
                return m;
        return nullptr;
    }
    int timerObjects() const { return int(component->template findChildren<Timer *>().size()); }

    mutable TestPlatform platform;
    QueuedRandom random;
    std::unique_ptr<Parolino> app;
    RecordingStack *screens = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<Component> component;
};

using SingleHarness = QuickmatchHarness<QuickmatchSinglePlayerComponent>;
using MultiHarness = QuickmatchHarness<QuickmatchMultiplayerComponent>;

} // namespace parolino::test
