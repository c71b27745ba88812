#include "platform/qtplatform.h"

#include "platform/playbin.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>

namespace parolino {

namespace {

class QtSound;

// A playback on a playbin of its sound; the playbin goes back to the sound
// as soon as the playback ends or is stopped.
class QtChannel : public SoundChannel
{
public:
    QtChannel(QtSound *sound, std::unique_ptr<Playbin> playbin, qint64 startMs);
    ~QtChannel() override { release(); }

    qint64 position() const override { return m_playbin ? m_playbin->position() : m_position; }
    bool isPlaying() const override { return !m_done; }

    void stop() override
    {
        if (m_done)
            return;
        m_done = true;
        release();
    }

    // The sound is going away: the playbin goes straight to the pool.
    void detach(PlaybinPool &pool);

private:
    void complete()
    {
        if (m_done)
            return;
        m_done = true;
        release();
        emit soundComplete();
    }

    void release();
    // The playbin, with the position where it stopped kept.
    std::unique_ptr<Playbin> takePlaybin();

    QtSound *m_sound;
    std::unique_ptr<Playbin> m_playbin;
    qint64 m_position;
    bool m_done = false;
};

class QtSound : public Sound
{
public:
    QtSound(const QString &path, std::shared_ptr<PlaybinPool> pool, QObject *parent)
        : Sound(parent), m_path(path), m_pool(std::move(pool))
    {
        const QFileInfo info(QtAudioBackend::resolve(path));
        m_file = info.absoluteFilePath();
        m_readable = info.isFile() && info.isReadable();
        if (!m_readable) {
            QTimer::singleShot(0, this, [this] { emit ioError(); });
            return;
        }
        // The first play finds its pipeline made.
        m_ready = m_pool->take();
        m_ready->load(m_file);
    }

    ~QtSound() override
    {
        const auto channels = findChildren<QtChannel *>(Qt::FindDirectChildrenOnly);
        for (QtChannel *channel : channels)
            channel->detach(*m_pool);
        m_pool->give(std::move(m_ready));
    }

    QString path() const override { return m_path; }

    SoundChannel *play(qint64 startMs) override
    {
        if (!m_readable)
            return new QtChannel(this, nullptr, startMs);
        std::unique_ptr<Playbin> playbin = std::move(m_ready);
        if (!playbin) {
            // Already playing: an overlapping playback gets a playbin of its own.
            playbin = m_pool->take();
            playbin->load(m_file);
        }
        return new QtChannel(this, std::move(playbin), startMs);
    }

    // A channel is done with its playbin: the sound keeps one for its next play.
    void giveBack(std::unique_ptr<Playbin> playbin)
    {
        if (!m_readable || m_ready) {
            m_pool->give(std::move(playbin));
            return;
        }
        playbin->rewind();
        m_ready = std::move(playbin);
    }

    void fail()
    {
        if (!m_readable)
            return;
        m_readable = false;
        m_pool->give(std::move(m_ready));
        emit ioError();
    }

private:
    QString m_path;
    QString m_file;
    std::shared_ptr<PlaybinPool> m_pool;
    std::unique_ptr<Playbin> m_ready;
    bool m_readable = false;
};

QtChannel::QtChannel(QtSound *sound, std::unique_ptr<Playbin> playbin, qint64 startMs)
    : SoundChannel(sound), m_sound(sound), m_playbin(std::move(playbin)), m_position(startMs)
{
    if (!m_playbin) {
        // Nothing to hear: the playback ends at once.
        QTimer::singleShot(0, this, [this] { complete(); });
        return;
    }
    connect(m_playbin.get(), &Playbin::finished, this, &QtChannel::complete);
    connect(m_playbin.get(), &Playbin::failed, this, [this] {
        QPointer<QtChannel> self(this);
        complete();
        // A listener may have deleted the sound, and this channel with it.
        if (self && m_sound)
            m_sound->fail();
    });
    m_playbin->play(startMs);
}

std::unique_ptr<Playbin> QtChannel::takePlaybin()
{
    if (m_playbin) {
        m_position = m_playbin->position();
        m_playbin->disconnect(this);
    }
    return std::move(m_playbin);
}

void QtChannel::release()
{
    std::unique_ptr<Playbin> playbin = takePlaybin();
    if (playbin && m_sound)
        m_sound->giveBack(std::move(playbin));
}

void QtChannel::detach(PlaybinPool &pool)
{
    m_sound = nullptr;
    pool.give(takePlaybin());
}

class QtEffect : public Effect
{
public:
    QtEffect(const QString &name, const QString &resource, QObject *parent)
        : Effect(parent), m_name(name), m_source(resource)
    {
        // Voices are made as plays need them: a bank of forty effects, most
        // of them never heard on a given screen, costs no memory up front.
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

QtAudioBackend::QtAudioBackend() : m_pool(std::make_shared<PlaybinPool>()) {}

QtAudioBackend::~QtAudioBackend() = default;

Sound *QtAudioBackend::createSound(const QString &path, QObject *parent)
{
    return new QtSound(path, m_pool, parent);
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
