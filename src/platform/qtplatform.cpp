#include "platform/qtplatform.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>

namespace parolino {

namespace {

class QtChannel : public SoundChannel
{
public:
    QtChannel(const QString &file, bool readable, qint64 startMs, QObject *parent)
        : SoundChannel(parent), m_start(startMs)
    {
        if (!readable) {
            // Nothing to hear: the playback ends at once.
            QTimer::singleShot(0, this, [this] { complete(); });
            return;
        }
        m_output = new QAudioOutput(this);
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia && !m_started) {
                m_started = true;
                if (m_start > 0)
                    m_player->setPosition(m_start);
                m_player->play();
            } else if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
                complete();
            }
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { complete(); });
        m_player->setSource(QUrl::fromLocalFile(file));
    }

    qint64 position() const override
    {
        return m_player && !m_done ? m_player->position() : 0;
    }
    bool isPlaying() const override { return !m_done; }

    void stop() override
    {
        if (m_done)
            return;
        m_done = true;
        release();
    }

private:
    void complete()
    {
        if (m_done)
            return;
        m_done = true;
        release();
        emit soundComplete();
    }

    void release()
    {
        if (m_player) {
            m_player->disconnect(this);
            m_player->stop();
        }
    }

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    qint64 m_start;
    bool m_started = false;
    bool m_done = false;
};

class QtSound : public Sound
{
public:
    QtSound(const QString &path, QObject *parent) : Sound(parent), m_path(path)
    {
        const QFileInfo info(QtAudioBackend::resolve(path));
        m_file = info.absoluteFilePath();
        m_readable = info.isFile() && info.isReadable();
        if (!m_readable)
            QTimer::singleShot(0, this, [this] { emit ioError(); });
    }

    QString path() const override { return m_path; }
    SoundChannel *play(qint64 startMs) override { return new QtChannel(m_file, m_readable, startMs, this); }

private:
    QString m_path;
    QString m_file;
    bool m_readable = false;
};

class QtEffect : public Effect
{
public:
    QtEffect(const QString &name, const QString &resource, QObject *parent)
        : Effect(parent), m_name(name), m_source(resource)
    {
        grow();
    }

    QString name() const override { return m_name; }

    void play() override
    {
        for (QSoundEffect *e : std::as_const(m_pool)) {
            if (!e->isPlaying()) {
                e->play();
                return;
            }
        }
        if (m_pool.size() < kMaxVoices) {
            grow()->play();
            return;
        }
        // Every voice busy: restart the one that began first.
        QSoundEffect *oldest = m_pool.takeFirst();
        m_pool.append(oldest);
        oldest->stop();
        oldest->play();
    }

private:
    static constexpr int kMaxVoices = 5;

    QSoundEffect *grow()
    {
        auto *e = new QSoundEffect(this);
        e->setSource(m_source);
        m_pool.append(e);
        return e;
    }

    QString m_name;
    QUrl m_source;
    QList<QSoundEffect *> m_pool;
};

} // namespace

QString QtAudioBackend::resolve(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + path);
}

Sound *QtAudioBackend::createSound(const QString &path, QObject *parent)
{
    return new QtSound(path, parent);
}

Effect *QtAudioBackend::createEffect(const QString &name, const QString &resource, QObject *parent)
{
    return new QtEffect(name, resource, parent);
}

double QtRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}

QSize QtScreenInfo::size() const
{
    const QScreen *screen = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(960, 640);
}

void QtBrowserLauncher::open(const QUrl &url, const QString &)
{
    // Desktop platforms have no window targets: the system browser decides.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
}

QtDisplayServices::QtDisplayServices()
{
    m_stateWatch = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && onFocusLost)
            onFocusLost();
    });
}

void QtDisplayServices::enterFullScreen()
{
    if (!m_window || m_window->visibility() == QWindow::FullScreen)
        return;
    // Without a window manager, full screen alone does not resize the window.
    if (const QScreen *screen = m_window->screen())
        m_window->setGeometry(screen->geometry());
    m_window->showFullScreen();
}

void QtDisplayServices::exitApplication()
{
    QCoreApplication::quit();
}

QtPlatform::QtPlatform() = default;

Platform QtPlatform::platform()
{
    return Platform{&m_scheduler, &m_audio, &m_random, &m_screen, &m_browser, &m_display};
}


} // namespace parolino
