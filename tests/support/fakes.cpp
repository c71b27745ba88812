/*
 * Implements the sound and random fakes, which act when a test tells them to and record what was
 * asked of them. Playing a sound creates a channel that stays playing until stop() or finish()
 * ends it.
 */
#include "support/fakes.h"

namespace parolino::test {

FakeChannel::FakeChannel(FakeSound *sound, qint64 start)
    : SoundChannel(sound), m_sound(sound), m_start(start), m_position(start)
{
}

void FakeChannel::stop()
{
    if (!m_playing)
        return;
    // No signal is sent here; soundComplete comes from finish() alone, and a later finish() does
    // nothing.
    m_playing = false;
    m_stopped = true;
}

void FakeChannel::finish()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit soundComplete();
}

FakeSound::FakeSound(FakeAudio *audio, const QString &path, QObject *parent)
    : Sound(parent), m_audio(audio), m_path(path)
{
}

SoundChannel *FakeSound::play(qint64 startMs)
{
    auto *channel = new FakeChannel(this, startMs);
    // Listed twice, so a test can look per sound or across the whole backend.
    channels.append(channel);
    m_audio->channels.append(channel);
    return channel;
}

void FakeEffect::play()
{
    m_audio->effectPlays.append(m_name);
}

Sound *FakeAudio::createSound(const QString &path, QObject *parent)
{
    auto *sound = new FakeSound(this, path, parent);
    createdSounds.append(path);
    sounds.append(sound);
    return sound;
}

Effect *FakeAudio::createEffect(const QString &name, const QString &, QObject *parent)
{
    return new FakeEffect(this, name, parent);
}

QList<FakeChannel *> FakeAudio::playing() const
{
    QList<FakeChannel *> result;
    for (const auto &c : channels)
        if (c && c->isPlaying())
            result.append(c);
    return result;
}

double ScriptedRandom::next()
{
    ++draws;
    // With 0.2 and 0.7 scripted, the calls give 0.2, 0.7, 0.7 and so on; with nothing scripted
    // they give 0.0.
    if (!m_values.empty()) {
        m_last = m_values.front();
        m_values.pop_front();
    }
    return m_last;
}

} // namespace parolino::test
