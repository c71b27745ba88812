// Starts the game and the bare Qt Quick baseline in turn, several runs each,
// and prints the medians and their ratio for the first frame, the first
// complete frame and the resident memory shortly after it.
//
//   parolino_startup_bench [--runs N] [--size WxH] [--cold] [--platform NAME] [--game PATH] [--baseline PATH]
//
// Both programs run on the offscreen platform with a screen of the given size
// (1280x800 unless told), or on the platform named (xcb under xvfb-run: the
// X screen's size), and with their own temporary cache folder. The game's
// drawing cache is kept from one run to the next after a warm-up run, or
// emptied before every run with --cold.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Sample {
    double firstFrameMs = -1;
    double completeFrameMs = -1;
    double rssMb = -1;
};

struct Options {
    int runs = 7;
    QSize size{1280, 800};
    bool cold = false;
    QString platform;
    QString game = QStringLiteral(PAROLINO_GAME);
    QString baseline = QStringLiteral(PAROLINO_BASELINE);
};

constexpr int kTimeoutMs = 10000;
// Memory is read this long after the first complete frame, once the start-up
// work has settled.
constexpr int kSettleMs = 1000;

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const auto m = rss.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// The game reports, frame by frame, whether every drawing was whole; a program
// that does not (the baseline) shows complete frames from its first.
std::optional<Sample> runOnce(const QString &program, const QProcessEnvironment &env, bool reportsFrames)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    Sample sample;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(kTimeoutMs))
        return std::nullopt;
    QByteArray pending;
    while (sample.completeFrameMs < 0 && clock.elapsed() < kTimeoutMs) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
        pending += process.readAll();
        const double now = clock.nsecsElapsed() / 1e6;
        qsizetype eol;
        while ((eol = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(eol);
            pending.remove(0, eol + 1);
            // The render loops' own words: basic and threaded.
            if (sample.firstFrameMs < 0 && (line.contains("Frame rendered") || line.contains("frame rendered")))
                sample.firstFrameMs = now;
            if (!reportsFrames && sample.firstFrameMs >= 0)
                sample.completeFrameMs = sample.firstFrameMs;
            if (sample.completeFrameMs < 0 && line.contains("parolino.frames") && line.contains(" complete")) {
                sample.completeFrameMs = now;
                // The render loop may log a frame after the frame's own report.
                if (sample.firstFrameMs < 0)
                    sample.firstFrameMs = now;
            }
        }
    }
    if (sample.completeFrameMs >= 0) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < kSettleMs) {
            process.waitForReadyRead(50);
            process.readAll();
        }
        sample.rssMb = residentMb(process.processId());
    }
    process.kill();
    process.waitForFinished(kTimeoutMs);
    if (sample.completeFrameMs < 0) {
        std::fprintf(stderr, "%s showed no complete frame; its last output:\n%s\n", qPrintable(program),
                     pending.right(2000).constData());
        return std::nullopt;
    }
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--runs"))
            o.runs = std::max(1, next.toInt()), ++i;
        else if (a == QLatin1String("--size")) {
            const QStringList wh = next.split(QLatin1Char('x'));
            if (wh.size() == 2)
                o.size = QSize(wh[0].toInt(), wh[1].toInt());
            ++i;
        } else if (a == QLatin1String("--cold"))
            o.cold = true;
        else if (a == QLatin1String("--platform"))
            o.platform = next, ++i;
        else if (a == QLatin1String("--game"))
            o.game = next, ++i;
        else if (a == QLatin1String("--baseline"))
            o.baseline = next, ++i;
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--size WxH] [--cold] [--platform NAME] [--game PATH] [--baseline PATH]\n",
                         qPrintable(args[0]));
            std::exit(2);
        }
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = parse(app.arguments());

    QTemporaryDir scratch;
    QFile screens(scratch.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(QStringLiteral("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                 "\"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}]}\n")
                      .arg(options.size.width())
                      .arg(options.size.height())
                      .toUtf8());
    screens.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), options.platform.isEmpty()
                                                      ? QStringLiteral("offscreen:configfile=") + screens.fileName()
                                                      : options.platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("qt.scenegraph.time.renderloop=true;parolino.frames.info=true"));
    const QString cache = scratch.filePath(QStringLiteral("cache"));
    auto gameEnv = [&](int run) {
        QProcessEnvironment e = env;
        const QString dir = options.cold ? cache + QString::number(run) : cache;
        e.insert(QStringLiteral("XDG_CACHE_HOME"), dir);
        return e;
    };
    QProcessEnvironment baselineEnv = env;
    baselineEnv.insert(QStringLiteral("XDG_CACHE_HOME"), cache + QStringLiteral("-baseline"));

    // One run of each, not counted: loads the libraries into memory and fills the cache.
    if (!runOnce(options.game, gameEnv(-1), true) || !runOnce(options.baseline, baselineEnv, false))
        return 1;

    std::vector<Sample> game, base;
    for (int run = 0; run < options.runs; ++run) {
        const auto g = runOnce(options.game, gameEnv(run), true);
        const auto b = runOnce(options.baseline, baselineEnv, false);
        if (!g || !b)
            return 1;
        game.push_back(*g);
        base.push_back(*b);
    }

    auto column = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> v;
        for (const Sample &s : samples)
            v.push_back(s.*field);
        return median(v);
    };
    if (options.platform.isEmpty())
        std::printf("start-up at %dx%d, offscreen", options.size.width(), options.size.height());
    else
        std::printf("start-up on %s", qPrintable(options.platform));
    std::printf(", %s drawing cache, median of %d runs each\n", options.cold ? "cold" : "warm", options.runs);
    std::printf("%-22s %10s %10s %8s\n", "", "game", "baseline", "ratio");
    auto row = [&](const char *label, double Sample::*field, const char *unit) {
        const double g = column(game, field), b = column(base, field);
        std::printf("%-22s %8.1f %s %8.1f %s %8.2f\n", label, g, unit, b, unit, b > 0 ? g / b : 0);
    };
    row("first frame", &Sample::firstFrameMs, "ms");
    row("first complete frame", &Sample::completeFrameMs, "ms");
    row("resident memory", &Sample::rssMb, "MB");
    return 0;
}
