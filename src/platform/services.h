#pragma once

#include <functional>

#include <QSize>
#include <QString>
#include <QUrl>

class QWindow;

namespace parolino {

class Scheduler;
class AudioBackend;

// Source of uniform random reals r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Size of the application's screen, in pixels.
class ScreenInfo
{
public:
    virtual ~ScreenInfo() = default;
    virtual QSize size() const = 0;
    // The game's window, once it exists.
    virtual void setWindow(QWindow *) {}
};

class BrowserLauncher
{
public:
    virtual ~BrowserLauncher() = default;
    virtual void open(const QUrl &url, const QString &windowTarget) = 0;
};

// Full-screen mode and exit.
class DisplayServices
{
public:
    virtual ~DisplayServices() = default;
    virtual void enterFullScreen() = 0;
    virtual void exitApplication() = 0;
    virtual void setWindow(QWindow *) {}
    // Called whenever the application loses the focus (set by the
    // application object).
    std::function<void()> onFocusLost;
};

// Everything the game takes from the machine it runs on. The application
// object is built over one of these; tests hand it fakes.
struct Platform {
    Scheduler *scheduler = nullptr;
    AudioBackend *audio = nullptr;
    RandomSource *random = nullptr;
    ScreenInfo *screen = nullptr;
    BrowserLauncher *browser = nullptr;
    DisplayServices *display = nullptr;
};

} // namespace parolino
