#include "widgets/lineaudio.h"
#include "app/parolino.h"
#include "platform/audio.h"

namespace parolino {

LineAudio::LineAudio(Parolino *context, QObject *parent) : QObject(parent), m_context(context) {}

LineAudio::~LineAudio()
{
    // Nothing may reach an owner that is going.
    stop();
}

QString LineAudio::path(int index) const
{
    return m_context->audioURLBase + m_context->lineNumToStringAndAddZeroesIfNeeded(index) + AUD_EXT;
}

void LineAudio::load(int index)
{
    stop();
    if (m_sound)
        m_sound->deleteLater();
    m_line = index;
    m_sound = m_context->platform().audio->createSound(path(index), this);
}

void LineAudio::play(qint64 fromMs, bool notify)
{
    stop();
    if (!m_sound)
        return;
    SoundChannel *channel = m_sound->play(fromMs);
    m_channel = channel;
    if (!channel || !notify)
        return;
    connect(channel, &SoundChannel::soundComplete, this, [this, channel] {
        if (channel == m_channel)
            emit completed();
    });
    // A backend that finds nothing to play may end the channel before we
    // listen: its owner must not wait for it.
    if (!channel->isPlaying())
        emit completed();
}

void LineAudio::stop()
{
    if (m_channel)
        m_channel->stop();
    m_channel = nullptr;
}

bool LineAudio::isPlaying() const
{
    return m_channel && m_channel->isPlaying();
}

qint64 LineAudio::pausedPosition() const
{
    if (!isPlaying() || m_channel->parent() != m_sound)
        return -1;
    const qint64 position = m_channel->position();
    return position > 0 ? position : -1;
}

} // namespace parolino
