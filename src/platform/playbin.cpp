#include "platform/playbin.h"

#include <QUrl>
#include <gst/gst.h>

namespace parolino {

namespace {

constexpr unsigned kPlayAudioOnly = 0x2; // GST_PLAY_FLAG_AUDIO

// Loads GStreamer and the plugins that play an MP3 file at once, so that no
// later line pays plugin loading.
void initGStreamer()
{
    static const bool ready = [] {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return false;
        for (const char *name : {"coreelements", "typefindfunctions", "playback", "audioparsers", "mpg123",
                                 "audioconvert", "audioresample", "volume", "autodetect", "pulseaudio"}) {
            if (GstPlugin *plugin = gst_registry_find_plugin(gst_registry_get(), name)) {
                if (GstPlugin *loaded = gst_plugin_load(plugin))
                    gst_object_unref(loaded);
                gst_object_unref(plugin);
            }
        }
        return true;
    }();
    Q_UNUSED(ready);
}

} // namespace

// Runs on whichever thread posts a message: hands the few that matter to the
// owner's thread, tagged with the load they belong to, and keeps none on the bus.
struct PlaybinBus
{
    static GstBusSyncReply onMessage(GstBus *, GstMessage *message, gpointer data)
    {
        auto *self = static_cast<Playbin *>(data);
        const int type = GST_MESSAGE_TYPE(message);
        const bool wanted = type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR
            || (type == GST_MESSAGE_ASYNC_DONE && GST_MESSAGE_SRC(message) == GST_OBJECT(self->m_pipeline));
        if (wanted) {
            const int generation = self->m_generation.load();
            QMetaObject::invokeMethod(
                self, [self, generation, type] { self->handle(generation, type); }, Qt::QueuedConnection);
        }
        return GST_BUS_DROP;
    }
};

Playbin::Playbin()
{
    initGStreamer();
    m_pipeline = gst_element_factory_make("playbin", nullptr);
    if (!m_pipeline)
        return;
    g_object_set(m_pipeline, "flags", kPlayAudioOnly, nullptr);
    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, &PlaybinBus::onMessage, this, nullptr);
    gst_object_unref(bus);
}

Playbin::~Playbin()
{
    if (!m_pipeline)
        return;
    // Joins the streaming threads: no message is posted after this.
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(m_pipeline);
}

void Playbin::load(const QString &file)
{
    drop();
    if (!m_pipeline) {
        m_state = State::Failed;
        return;
    }
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded();
    g_object_set(m_pipeline, "uri", uri.constData(), nullptr);
    m_state = State::Ready;
}

void Playbin::rewind()
{
    if (m_state == State::Empty || m_state == State::Failed)
        return;
    drop();
    m_state = State::Ready;
}

void Playbin::unload()
{
    drop();
    m_state = State::Empty;
}

void Playbin::drop()
{
    m_startMs = 0;
    if (!m_pipeline)
        return;
    // READY stops the streaming threads; what they posted before is stale.
    gst_element_set_state(m_pipeline, GST_STATE_READY);
    ++m_generation;
}

void Playbin::play(qint64 startMs)
{
    if (m_state == State::Ended)
        rewind();
    switch (m_state) {
    case State::Ready:
        m_startMs = qMax<qint64>(0, startMs);
        if (m_startMs > 0) {
            // Seeking needs the file prerolled: the seek follows its end.
            m_state = State::Prerolling;
            if (gst_element_set_state(m_pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
                fail();
        } else {
            start();
        }
        break;
    case State::Failed:
        QMetaObject::invokeMethod(this, &Playbin::failed, Qt::QueuedConnection);
        break;
    case State::Empty:
    case State::Prerolling:
    case State::Playing:
    case State::Ended:
        break;
    }
}

void Playbin::start()
{
    m_state = State::Playing;
    if (m_startMs > 0) {
        gst_element_seek_simple(m_pipeline, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), m_startMs * GST_MSECOND);
    }
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        fail();
}

void Playbin::fail()
{
    drop();
    m_state = State::Failed;
    QMetaObject::invokeMethod(this, &Playbin::failed, Qt::QueuedConnection);
}

qint64 Playbin::position() const
{
    if (m_state != State::Playing && m_state != State::Ended)
        return m_startMs;
    gint64 ns = 0;
    if (!gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &ns) || ns < 0)
        return m_startMs;
    return ns / GST_MSECOND;
}

void Playbin::handle(int generation, int type)
{
    if (generation != m_generation.load())
        return;
    switch (type) {
    case GST_MESSAGE_ASYNC_DONE:
        if (m_state == State::Prerolling)
            start();
        break;
    case GST_MESSAGE_EOS:
        if (m_state == State::Playing) {
            m_state = State::Ended;
            emit finished();
        }
        break;
    case GST_MESSAGE_ERROR:
        drop();
        m_state = State::Failed;
        emit failed();
        break;
    default:
        break;
    }
}

// GStreamer loads with the first line's player (about 9 ms and 8 MB), not
// with the game: the home screen plays no line.
PlaybinPool::PlaybinPool() = default;

std::unique_ptr<Playbin> PlaybinPool::take()
{
    if (m_idle.empty())
        return std::make_unique<Playbin>();
    std::unique_ptr<Playbin> playbin = std::move(m_idle.back());
    m_idle.pop_back();
    return playbin;
}

void PlaybinPool::give(std::unique_ptr<Playbin> playbin)
{
    if (!playbin)
        return;
    playbin->unload();
    playbin->disconnect();
    if (m_idle.size() < kMaxIdle)
        m_idle.push_back(std::move(playbin));
}

} // namespace parolino
