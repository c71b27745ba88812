#pragma once

#include "platform/audio.h"
#include "app/screenstack.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <deque>

namespace parolino::test {

class FakeSound;

// A playback that a test ends or moves by hand.
class FakeChannel : public SoundChannel
{
    Q_OBJECT
public:
    FakeChannel(FakeSound *sound, qint64 start);
    FakeSound *sound() const { return m_sound; }
    qint64 startPosition() const { return m_start; }
    qint64 position() const override { return m_position; }
    bool isPlaying() const override { return m_playing; }
    bool wasStopped() const { return m_stopped; }
    void stop() override;

    // Changes just the reported position; reaching the end this way does not complete the
    // playback.
    void setPosition(qint64 ms) { m_position = ms; }
    // Plays to the end: reports completion unless stopped before.
    void finish();

private:
    FakeSound *m_sound;
    qint64 m_start;
    qint64 m_position;
    // A channel starts out playing. Once this turns false it stays so, which is why at most one of
    // stop() and finish() takes effect.
    bool m_playing = true;
    // Stays false after finish(), so a test can tell a cut-off sound from one that ran out.
    bool m_stopped = false;
};

class FakeAudio;

class FakeSound : public Sound
{
    Q_OBJECT
public:
    FakeSound(FakeAudio *audio, const QString &path, QObject *parent);
    QString path() const override { return m_path; }
    SoundChannel *play(qint64 startMs = 0) override;
    // Reports a load failure when the test chooses; creating the sound does not emit it.
    void failLoad() { emit ioError(); }
    QList<QPointer<FakeChannel>> channels;

private:
    FakeAudio *m_audio;
    QString m_path;
};

class FakeEffect : public Effect
{
    Q_OBJECT
public:
    FakeEffect(FakeAudio *audio, const QString &name, QObject *parent)
        : Effect(parent), m_audio(audio), m_name(name) {}
    QString name() const override { return m_name; }
    void play() override;

private:
    FakeAudio *m_audio;
    QString m_name;
};

// Records every sound made and played.
class FakeAudio : public AudioBackend
{
public:
    Sound *createSound(const QString &path, QObject *parent) override;
    Effect *createEffect(const QString &name, const QString &resource, QObject *parent) override;

    QStringList createdSounds;            // paths, in order
    QStringList effectPlays;              // effect names, in order
    QList<QPointer<FakeChannel>> channels; // every playback, in order
    QList<QPointer<FakeSound>> sounds;

    // Null when nothing was played and also when the latest channel has been deleted.
    FakeChannel *lastChannel() const { return channels.isEmpty() ? nullptr : channels.last().data(); }
    // Channels still playing.
    QList<FakeChannel *> playing() const;
};

// Hands out a scripted sequence of values, then repeats the last one.
class ScriptedRandom : public RandomSource
{
public:
    // Replaces values still waiting, but leaves draws and the last value handed out as they are.
    void script(const QList<double> &values) { m_values.assign(values.begin(), values.end()); }
    double next() override;
    // Counts calls to next(), including those that repeat the last value.
    int draws = 0;

private:
    std::deque<double> m_values;
    double m_last = 0.0;
};

class FakeScreen : public ScreenInfo
{
public:
    QSize size() const override { return value; }
    // Can be changed at run time; the next call to size() returns the new value.
    QSize value{960, 640};
};

class FakeBrowser : public BrowserLauncher
{
public:
    void open(const QUrl &url, const QString &target) override { opened.append({url, target}); }
    QList<std::pair<QUrl, QString>> opened;
};

class FakeDisplay : public DisplayServices
{
public:
    void enterFullScreen() override { ++fullScreenRequests; }
    void exitApplication() override { ++exitRequests; }
    // Plays the part of the system by calling the handler, if one has been set.
    void loseFocus() { if (onFocusLost) onFocusLost(); }
    int fullScreenRequests = 0;
    int exitRequests = 0;
};

// Stack of screen names, for logic that needs no QML.
class RecordingStack : public ScreenStack
{
public:
    QQuickItem *push(const QString &viewName) override { names.append(viewName); return nullptr; }
    // The last remaining screen cannot be popped: with one name left this returns false and the
    // list stays as it was.
    bool pop() override { if (names.size() < 2) return false; names.removeLast(); return true; }
    // Needs at least one name on the stack, because last() requires a non-empty list.
    QQuickItem *replaceTop(const QString &viewName) override { names.last() = viewName; return nullptr; }
    // The entries are null since no items exist, but their number matches the stack, so the depth
    // can be read from it.
    QList<QQuickItem *> screens() const override { return QList<QQuickItem *>(names.size(), nullptr); }
    bool busy() const override { return false; }
    QStringList names;
};

// A complete platform of fakes on a manual clock.
struct TestPlatform {
    ManualClock clock;
    FakeAudio audio;
    ScriptedRandom random;
    FakeScreen screen;
    FakeBrowser browser;
    FakeDisplay display;

    // Passes pointers to the members above, so this object must stay in place and outlive whatever
    // uses the result.
    Platform platform() { return Platform{&clock, &audio, &random, &screen, &browser, &display}; }
};

} // namespace parolino::test
