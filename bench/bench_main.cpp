// Times a story switch's work and a sound-bank play; prints the figures.
#include "support/fakes.h"
#include "glossary/glosstables.h"
#include "stories/movies.h"
#include "app/parolino.h"
#include "platform/qtplatform.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "scramble/scramblesingleplayercomponent.h"
#include "widgets/scaletextarea.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMicros(int runs, const std::function<void()> &work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        samples.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Entering a line of The Snipe with 14 chunks in a Scramble playfield of
// the screen's size: word extraction, shuffle, buttons made and laid out.
// The previous line's buttons are removed and deleted outside the timing.
template <typename Component>
double scrambleLineEntry(const QString &layoutFile, int runs)
{
    using namespace parolino;
    test::TestPlatform platform;
    platform.screen.value = QSize(1280, 800);
    Parolino game(platform.platform());
    game.movieData = FrenchMovies::getSnipe();
    game.audioURLBase = FrenchMovies::AUDIO_SNIPE;
    game.addZeroesToAudio = true;
    game.hasAudio = true;
    int line = -1;
    for (qsizetype i = 0; i < game.movieData->size() && line < 0; ++i)
        if (game.movieData->at(i).targetText.split(QLatin1Char(' ')).size() == 14)
            line = int(i);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent layout(&engine, QUrl(layoutFile));
    std::unique_ptr<Component> c(qobject_cast<Component *>(layout.create()));
    if (!c || line < 0) {
        std::printf("scramble playfield did not load: %s\n", qPrintable(layout.errorString()));
        return -1;
    }
    c->setSize(QSizeF(1280, 800));
    auto groups = {c->buttonGroup1, c->buttonGroup2};
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        c->removeAllButtons();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer t;
        t.start();
        c->gotoLine(line);
        for (QQuickItem *group : groups)
            if (group && group->isVisible())
                QMetaObject::invokeMethod(group, "forceLayout");
        samples.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using namespace parolino;

    const double script = medianMicros(50, [] { (void)FrenchMovies::getWalterSchnaffs(); });
    const double gloss = medianMicros(50, [] { FrenchGlossKey table; (void)table.getTXTKey(); });
    std::printf("story script (Walter Schnaffs, %lld lines): %.1f us\n",
                (long long)FrenchMovies::getWalterSchnaffs()->size(), script);
    std::printf("French gloss map (%lld entries): %.1f us\n", (long long)FrenchGlossKey().getTXTKey()->size(), gloss);
    std::printf("story switch (script + gloss map): %.1f us (budget 5000 us)\n", script + gloss);

    QtAudioBackend audio;
    Effect *ding = audio.createEffect(QStringLiteral("simpleDing"), QStringLiteral("qrc:/sounds/simpleDing.wav"), &app);
    // Let the effect load and the sound server settle, then time plays that
    // each have the event loop run between them, as a game's presses do.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double play = medianMicros(60, [ding] {
        ding->play();
        QCoreApplication::processEvents();
    });
    std::printf("sound bank play call: %.1f us (budget 1000 us)\n", play);

    // Fitting a typical line: import, compose and font-size search, in the box
    // of a line display at the design size, over every 40-90 character line
    // of a story, each seen for the first time.
    {
        QStringList lines;
        const StoryScriptPtr story = FrenchMovies::getWalterSchnaffs();
        for (const MovieLine &line : *story) {
            const QString text = QString(line.targetText).replace(QLatin1Char('_'), QLatin1Char(' '));
            if (text.size() >= 40 && text.size() <= 90)
                lines.append(text);
        }
        ScaleTextArea area;
        area.setSize(QSizeF(869, 65));
        area.onAddedToStage();
        int i = 0;
        const double fit = medianMicros(int(lines.size()), [&] { area.setText(lines[i++]); });
        std::printf("fitted text area, text set and fit (%lld lines of 40-90 characters): %.1f us (budget 2000 us)\n",
                    (long long)lines.size(), fit);
    }

    const double single = scrambleLineEntry<ScrambleSinglePlayerComponent>(
        QStringLiteral("qrc:/Parolino/scramble/ScrambleSinglePlayfield.qml"), 200);
    std::printf("scramble line entry, one player (14 chunks, 14 buttons): %.1f us (budget 4000 us)\n", single);
    const double twin = scrambleLineEntry<ScrambleMultiPlayerComponent>(
        QStringLiteral("qrc:/Parolino/scramble/ScrambleMultiPlayfield.qml"), 200);
    std::printf("scramble line entry, two players (14 chunks, 28 buttons): %.1f us (budget 4000 us)\n", twin);
    return 0;
}
