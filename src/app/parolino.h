#pragma once

#include "platform/audio.h"
#include "stories/movieline.h"
#include "glossary/plutils.h"
#include "app/screenstack.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <memory>

namespace parolino {

#define PAROLINO_EFFECTS(X)                                                                                  \
    X(audioMicroBlurp) X(audioMicroRuurp) X(audioMicroCorrect) X(hornsCorrect) X(simpleDing) X(buzzer)       \
    X(clownBikeHorn) X(duck) X(gaspFemale) X(gaspMale) X(scream) X(shreik) X(squeeze) X(woodBreaking)        \
    X(hornsIncorrect) X(simpleThluck) X(strikeThree) X(pointsAccumulating) X(pointsAccumulatingMany)

#define PAROLINO_NOTES(X)                                                                                    \
    X(a2) X(a3) X(a3End) X(a4) X(b4) X(c3) X(c4) X(c5) X(c5End) X(d3) X(d4) X(d5) X(e4) X(e5) X(f2) X(f3)    \
    X(f4) X(f4End) X(g3) X(g4)

// One key event of the display.
struct KeyInput {
    int key = 0;
    bool pressed = true;
    bool autoRepeat = false;
};

// The screen stack's one transition.
class CrossFade : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")
    Q_PROPERTY(int duration READ duration CONSTANT)
public:
    using QObject::QObject;
    int duration() const { return 200; }
};

// The application object: shared constants and story state, the sound bank,
// screen scaling and navigation. Exactly one exists while the game runs.
class Parolino : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ParolinoApp)
    QML_SINGLETON
    Q_PROPERTY(parolino::CrossFade *crossFade READ crossFadeTransition NOTIFY crossFadeChanged)
    Q_PROPERTY(QString firstView MEMBER firstView CONSTANT)
    Q_PROPERTY(QString splashScaleMode MEMBER splashScaleMode CONSTANT)

public:
    static constexpr int DESIGN_TO_WIDTH = 960;
    static constexpr int DESIGN_TO_HEIGHT = 640;
    static constexpr int NATIVE_LANGUAGE_INDEX = 0;
    static constexpr int TARGET_LANGUAGE_INDEX = 1;
    static constexpr int VALID_SCENE_INDEX = 2;
    static constexpr int IMAGE_OVERRIDE_INDEX = 3;

    static constexpr int GERMAN = 0;
    static constexpr int SPANISH = 1;
    static constexpr int KOREAN_ESL = 2;
    static constexpr int FRENCH = 3;
    static constexpr int RUSSIAN = 4;
    static constexpr int JAPANESE = 5;
    static constexpr int ARABIC = 6;
    static constexpr int CHINESE = 7;
    static constexpr int ITALIAN = 8;
    static constexpr int PORTUGUESE = 9;

    static constexpr int SCRAMBLED = 0;
    static constexpr int PICTURE_IT = 1;
    static constexpr int QUICKMATCH = 2;
    static constexpr int GUESS = 3;
    static constexpr int REFERENCE = 4;

    static constexpr int DQ = 0;
    static constexpr int THE_SNIPE = 1;
    static constexpr int A_NORMAN = 2;
    static constexpr int AT_SEA = 3;
    static constexpr int MINUTE = 4;
    static constexpr int WALTER_SCHNAFFS = 5;
    static constexpr int RASHOMON = 6;

    explicit Parolino(const Platform &platform, QObject *parent = nullptr);
    ~Parolino() override;

    static Parolino *instance();
    static Parolino *create(QQmlEngine *, QJSEngine *);

    // Current story and navigation.
    int selectedLanguage = GERMAN;
    int selectedStory = DQ;
    StoryScriptPtr movieData;
    QString movieLogoURL;
    int toLoadAfterPlayerSelection = SCRAMBLED;
    bool hasAudio = false;
    bool hasImages = false;
    bool addZeroesToAudio = false;
    bool usesLatinAlphabet = true;
    QString imageURLBase;
    QString audioURLBase;
    CrossFade *crossFade = nullptr;

    // Start-up settings.
    QString firstView;
    QString splashScaleMode;

    // Sound bank: <name>Class is the built-in sound data, <name>Sound the sound.
#define PAROLINO_DECLARE_SOUND(name) QString name##Class; Effect *name##Sound = nullptr;
    PAROLINO_EFFECTS(PAROLINO_DECLARE_SOUND)
    PAROLINO_NOTES(PAROLINO_DECLARE_SOUND)
#undef PAROLINO_DECLARE_SOUND
    QList<Effect *> incorrectSoundsLong;
    QList<Effect *> sting2, sting3, sting4, sting5, sting6, sting7, sting8, sting9, sting10, sting11, sting12,
        sting13, sting14, sting15, sting16, sting17, sting18, sting19, sting20, sting21;

    // The melody of that field name ("sting2" .. "sting21"), or null.
    const QList<Effect *> *melody(const QString &fieldName) const;

    GlossMapPtr getTXTGloss() const;
    Q_INVOKABLE void adjustComponentSizes(QQuickItem *element) const;
    void adjustComponentSizesWithScaleForHeight(QQuickItem *element) const;
    double adjustFontSize(double size) const;
    Q_INVOKABLE void returnToMainMenu();
    QString lineNumToStringAndAddZeroesIfNeeded(int lineIndex) const;
    Effect *getRandomLongIncorrectSound() const;
    void selectStory();

    // Platform access for the game's components.
    const Platform &platform() const { return m_platform; }
    QSize screenSize() const;
    Timer *createTimer(int delayMs, int repeatCount, QObject *parent) const;
    // The same, with handlers for the last firing and for every firing; both
    // run under guard().
    Timer *createTimer(int delayMs, int repeatCount, QObject *parent, std::function<void()> onComplete,
                       std::function<void()> onTick = {}) const;

    // Screen stack.
    void setScreenStack(std::unique_ptr<ScreenStack> stack);
    ScreenStack *screenStack() const { return m_stack.get(); }
    QQuickItem *pushView(const QString &viewName);

    // Keyboard of the whole display. A listener returns true to stop the key
    // and cancel its default action. Listeners are held weakly: one whose
    // owner is gone is dropped.
    using KeyListener = std::function<bool(const KeyInput &key)>;
    quint64 addKeyListener(QObject *owner, int priority, KeyListener listener);
    void removeKeyListener(quint64 id);
    // Dispatches a key press or release; a Back or Escape press that no
    // listener stops pops the top screen.
    bool dispatchKey(const KeyInput &key);
    Q_INVOKABLE bool keyDown(int key) { return dispatchKey({key, true, false}); }
    Q_INVOKABLE bool keyUp(int key) { return dispatchKey({key, false, false}); }
    // What the platform's Back key does: pop the top screen.
    Q_INVOKABLE bool goBack() { return platformBack(); }

    // The QML root is ready: installs the transition and the first screen.
    Q_INVOKABLE void attachWindow(QObject *window);
    void onCreationComplete();
    void onAddedToStage() {}

    CrossFade *crossFadeTransition() const { return crossFade; }

signals:
    void crossFadeChanged();
    // The application lost the focus.
    void focusLost();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeSoundBank();
    bool platformBack();

    Platform m_platform;
    std::unique_ptr<ScreenStack> m_stack;
    struct KeyEntry {
        quint64 id;
        QPointer<QObject> owner;
        bool hasOwner;
        int priority;
        KeyListener listener;
    };
    QList<KeyEntry> m_keyListeners;
    quint64 m_nextKeyId = 1;
};

} // namespace parolino
