// Times each screen's push up to its first complete frame, and measures the
// resident memory over round trips home -> Reference -> home.
//
//   parolino_screens_bench [--runs N] [--trips N]
//
// Runs the real game in this process on the platform in QT_QPA_PLATFORM
// (offscreen unless told), with an empty drawing cache folder of its own:
// the first push of each screen is the one that draws its pictures.
#include "app/bootstrap.h"
#include "app/parolino.h"
#include "app/screenstack.h"
#include "core/viewnames.h"
#include "platform/qtplatform.h"
#include "shell/parolinohomecomponent.h"
#include "widgets/abstractpausemenu.h"
#include "widgets/drawingimage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace parolino;

namespace {

// Upper bound for each single wait. A settle makes two waits, so it can take up to twice this.
constexpr int kTimeoutMs = 5000;

// Resident memory of this process in MB, or -1 when the status file can't be opened or has no
// VmRSS line. The kernel gives kB, so 204800 kB comes back as 200.0.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // VmRSS is not the first line of the file, so ^ has to match at every line start.
    static const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const auto m = rss.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// Holds the running game and counts its complete frames. The timing and settling methods note the
// count, cause something to happen, then run the event loop until the count has passed the noted
// value.
class Game
{
public:
    Game() : game(platform.platform())
    {
        // Set before the game loads, so that pictures drawn while loading already go to the
        // scratch folder.
        DrawingRasterizer::instance().setDiskCacheFolder(cache.filePath(QStringLiteral("drawings")));
        window = loadGame(engine, game);
        // The window stays null here. The caller must test it first, as settle() uses it
        // unchecked.
        if (!window)
            return;
        platform.platform().display->enterFullScreen();
        // A frame swapped while drawings are still pending leaves the count as it was, so waiting
        // for a higher count means waiting for whole pictures.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            if (DrawingImage::pending() == 0)
                ++completeFrames;
        }, Qt::DirectConnection);
        waitFor([this] { return completeFrames > 0; });
        settle();
    }

    // Tests the condition before the clock, so one that already holds returns true without running
    // any events. False means the time ran out.
    bool waitFor(const std::function<bool()> &done) const
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > kTimeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    // Until no transition runs and one more frame has been shown.
    void settle()
    {
        waitFor([this] { return !game.screenStack()->busy(); });
        // Noted before the update is requested, so the requested frame is sure to raise the count
        // above it. Without the request a still window might draw nothing and the wait would run
        // to its limit.
        const int seen = completeFrames;
        window->update();
        waitFor([this, seen] { return completeFrames > seen; });
    }
    // Milliseconds from the call to the first complete frame after it.
    double timeToCompleteFrame(const std::function<void()> &action)
    {
        // Noted before the action, so a frame completed while the action itself runs counts too. A
        // timeout gives -1.
        const int seen = completeFrames;
        QElapsedTimer timer;
        timer.start();
        action();
        if (!waitFor([this, seen] { return completeFrames > seen; }))
            return -1;
        return timer.nsecsElapsed() / 1e6;
    }

    // Members are destroyed in reverse order: the engine goes before the game and platform its
    // screens use, and the cache folder goes last.
    QTemporaryDir cache;
    QtPlatform platform;
    Parolino game;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    int completeFrames = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen in the QGuiApplication constructor, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 5, trips = 100;
    const QStringList args = app.arguments();
    // Options are read in name and value pairs, and a last name without a value is ignored. A
    // value that is not a number becomes 0 and is raised to 1.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--trips"))
            trips = std::max(1, args[i + 1].toInt());
    }

    Game g;
    if (!g.window)
        return 1;
    const QSize size = g.window->size();
    std::printf("screens at %dx%d (%s); the cross-fade lasts %d ms\n", size.width(), size.height(),
                qPrintable(QGuiApplication::platformName()), 200);

    ParolinoHomeComponent *home = g.window->findChild<ParolinoHomeComponent *>();
    struct Case {
        const char *label;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"story chooser (overlay)", [home] { home->onSelectStoryClicked(); }},
        {"player-count screen", [&g] { g.game.pushView(views::selectPlayers); }},
        {"Reference screen", [&g] { g.game.pushView(views::reference); }},
        {"story screen", [&g] { g.game.pushView(views::selectStory); }},
    };
    std::printf("%-26s %10s %10s %10s\n", "push to first complete frame", "first", "median", "max");
    for (const Case &c : cases) {
        std::vector<double> later;
        double first = -1;
        // One pass more than asked: with 5 runs there are six openings, the first kept apart and
        // five in the list. As runs is at least 1, the list is never empty when the median and
        // maximum are read.
        for (int run = 0; run <= runs; ++run) {
            const double ms = g.timeToCompleteFrame(c.open);
            if (run == 0)
                first = ms;
            else
                later.push_back(ms);
            // Outside the timing: lets the transition end before the way back starts.
            g.settle();
            // Back home: pop the screen, or close the overlay.
            if (g.game.screenStack()->screens().size() > 1)
                g.game.screenStack()->pop();
            else if (home)
                for (QQuickItem *child : home->childItems())
                    if (auto *overlay = qobject_cast<AbstractPauseMenu *>(child))
                        overlay->onResumeClicked();
            g.settle();
        }
        std::sort(later.begin(), later.end());
        std::printf("%-28s %6.1f ms %6.1f ms %6.1f ms\n", c.label, first, later[later.size() / 2], later.back());
    }

    auto roundTrip = [&g] {
        g.game.pushView(views::reference);
        g.settle();
        g.game.screenStack()->pop();
        g.settle();
    };
    // One trip before the first reading, so what a first visit loads and keeps is not counted as
    // growth.
    roundTrip();
    const double start = residentMb();
    for (int i = 1; i <= trips; ++i) {
        roundTrip();
        // About five progress lines: every 20th trip of 100. Below 10 trips the step is 1, so each
        // trip prints.
        if (i % std::max(1, trips / 5) == 0)
            std::printf("  after %3d trips: %.1f MB\n", i, residentMb());
    }
    const double end = residentMb();
    std::printf("resident memory over %d round trips home -> Reference -> home: %.1f MB -> %.1f MB (%+.2f MB)\n",
                trips, start, end, end - start);
    return 0;
}
