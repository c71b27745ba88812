#pragma once

#include "platform/audio.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QPointer>
#include <QWindow>
#include <memory>

namespace parolino {

class PlaybinPool;

// Line audio through GStreamer playbins, reused from sound to sound; built-in
// effects through pooled QSoundEffects. Relative paths resolve against the
// executable's folder.
class QtAudioBackend : public AudioBackend
{
public:
    QtAudioBackend();
    ~QtAudioBackend() override;
    Sound *createSound(const QString &path, QObject *parent) override;
    Effect *createEffect(const QString &name, const QString &resource, QObject *parent) override;

    static QString resolve(const QString &path);

private:
    std::shared_ptr<PlaybinPool> m_pool;
};

class QtRandomSource : public RandomSource
{
public:
    double next() override;
};

// Reports the size of the screen the game's window is on (the game runs
// full screen), or of the primary screen before there is a window.
class QtScreenInfo : public ScreenInfo
{
public:
    void setWindow(QWindow *window) override { m_window = window; }
    QSize size() const override;

private:
    QPointer<QWindow> m_window;
};

class QtBrowserLauncher : public BrowserLauncher
{
public:
    void open(const QUrl &url, const QString &windowTarget) override;
};

class QtDisplayServices : public DisplayServices
{
public:
    QtDisplayServices();
    ~QtDisplayServices() override { QObject::disconnect(m_stateWatch); }
    void setWindow(QWindow *window) override { m_window = window; }
    void enterFullScreen() override;
    void exitApplication() override;

private:
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_stateWatch;
};

// The machine's platform, owned in one place.
class QtPlatform
{
public:
    QtPlatform();
    Platform platform();

private:
    QtScheduler m_scheduler;
    QtAudioBackend m_audio;
    QtRandomSource m_random;
    QtScreenInfo m_screen;
    QtBrowserLauncher m_browser;
    QtDisplayServices m_display;
};

} // namespace parolino
