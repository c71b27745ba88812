#include "app/parolino.h"
#include "core/viewnames.h"
#include "core/gameerror.h"

#include <QKeyEvent>
#include <QMatrix4x4>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace parolino {

namespace {
Parolino *s_instance = nullptr;

// Scales an element vertically about its top edge.
class VerticalScale : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;
    void setFactor(double factor)
    {
        m_factor = factor;
        update();
    }
    void applyTo(QMatrix4x4 *matrix) const override { matrix->scale(1, float(m_factor)); }

private:
    double m_factor = 1;
};

const QString kSoundResource = QStringLiteral("qrc:/sounds/%1.wav");
} // namespace

Parolino::Parolino(const Platform &platform, QObject *parent) : QObject(parent), m_platform(platform)
{
    s_instance = this;
    PLUtils::random = m_platform.random;
    if (m_platform.display)
        m_platform.display->onFocusLost = [this] { emit focusLost(); };
    makeSoundBank();
    firstView = views::home;
    splashScaleMode = QStringLiteral("stretch");
}

Parolino::~Parolino()
{
    if (m_platform.display)
        m_platform.display->onFocusLost = nullptr;
    if (s_instance == this)
        s_instance = nullptr;
    if (PLUtils::random == m_platform.random)
        PLUtils::random = nullptr;
}

Parolino *Parolino::instance()
{
    return s_instance;
}

Parolino *Parolino::create(QQmlEngine *, QJSEngine *engine)
{
    if (s_instance)
        engine->setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void Parolino::makeSoundBank()
{
    auto make = [this](const char *name) {
        return m_platform.audio->createEffect(QString::fromLatin1(name), kSoundResource.arg(QLatin1String(name)), this);
    };
#define PAROLINO_MAKE_SOUND(name)                                                                            \
    name##Class = kSoundResource.arg(QLatin1String(#name));                                                \
    name##Sound = make(#name);                                                                             \
    if (QLatin1String(#name) == QLatin1String("woodBreaking"))                                               \
        incorrectSoundsLong = {buzzerSound, clownBikeHornSound, duckSound, gaspFemaleSound, gaspMaleSound, \
                               screamSound, shreikSound, squeezeSound, woodBreakingSound};
    PAROLINO_EFFECTS(PAROLINO_MAKE_SOUND)
    PAROLINO_NOTES(PAROLINO_MAKE_SOUND)
#undef PAROLINO_MAKE_SOUND

    const QList<Effect *> A = {f4Sound, c4Sound, a4Sound, g4Sound, f4EndSound};
    const QList<Effect *> B = {f2Sound, c3Sound, a2Sound, c3Sound, d3Sound, a3EndSound};
    const QList<Effect *> C = {c4Sound, a3Sound, g3Sound, a3Sound, g3Sound, f3Sound, f4EndSound};
    const QList<Effect *> D = {c4Sound, d4Sound, e4Sound, f4Sound, c4Sound, d4Sound, c4Sound, a3EndSound};
    const QList<Effect *> E = {e5Sound, c5Sound, a4Sound, d5Sound, b4Sound, g4Sound, a4Sound, b4Sound, c5EndSound};
    const QList<Effect *> end2 = {c4Sound, f4EndSound};
    const QList<Effect *> end3 = {g4Sound, a4Sound, f4EndSound};
    const QList<Effect *> end4 = {c4Sound, d4Sound, e4Sound, f4EndSound};
    sting2 = end2;
    sting3 = end3;
    sting4 = end4;
    sting5 = A;
    sting6 = B;
    sting7 = C;
    sting8 = D;
    sting9 = E;
    sting10 = A + A;
    sting11 = A + B;
    sting12 = B + B;
    sting13 = B + C;
    sting14 = C + C;
    sting15 = C + D;
    sting16 = D + D;
    sting17 = D + E;
    sting18 = E + E;
    sting19 = A + A + A + end4;
    sting20 = E + E + end2;
    sting21 = E + E + end3;
}

const QList<Effect *> *Parolino::melody(const QString &fieldName) const
{
    static const QHash<QString, QList<Effect *> Parolino::*> fields = {
        {"sting2", &Parolino::sting2},   {"sting3", &Parolino::sting3},   {"sting4", &Parolino::sting4},
        {"sting5", &Parolino::sting5},   {"sting6", &Parolino::sting6},   {"sting7", &Parolino::sting7},
        {"sting8", &Parolino::sting8},   {"sting9", &Parolino::sting9},   {"sting10", &Parolino::sting10},
        {"sting11", &Parolino::sting11}, {"sting12", &Parolino::sting12}, {"sting13", &Parolino::sting13},
        {"sting14", &Parolino::sting14}, {"sting15", &Parolino::sting15}, {"sting16", &Parolino::sting16},
        {"sting17", &Parolino::sting17}, {"sting18", &Parolino::sting18}, {"sting19", &Parolino::sting19},
        {"sting20", &Parolino::sting20}, {"sting21", &Parolino::sting21},
    };
    const auto it = fields.find(fieldName);
    return it == fields.end() ? nullptr : &(this->*(it.value()));
}

GlossMapPtr Parolino::getTXTGloss() const
{
    return PLUtils::txtGloss;
}

QSize Parolino::screenSize() const
{
    return m_platform.screen ? m_platform.screen->size() : QSize(DESIGN_TO_WIDTH, DESIGN_TO_HEIGHT);
}

// Screen size over the design size, per axis.
static QPointF designScale(QSize screen)
{
    return {double(screen.width()) / Parolino::DESIGN_TO_WIDTH, double(screen.height()) / Parolino::DESIGN_TO_HEIGHT};
}

void Parolino::adjustComponentSizes(QQuickItem *element) const
{
    if (!element)
        return;
    const QPointF s = designScale(screenSize());
    element->setWidth(s.x() * element->width());
    element->setHeight(s.y() * element->height());
    element->setX(s.x() * element->x());
    element->setY(s.y() * element->y());
}

void Parolino::adjustComponentSizesWithScaleForHeight(QQuickItem *element) const
{
    if (!element)
        return;
    const QPointF s = designScale(screenSize());
    element->setWidth(s.x() * element->width());
    element->setX(s.x() * element->x());
    element->setY(s.y() * element->y());
    // A drawing scales itself; any other element gets a transform of its own.
    constexpr double kVerticalScale = 1.9;
    if (element->metaObject()->indexOfProperty("verticalScale") >= 0) {
        element->setProperty("verticalScale", kVerticalScale);
        return;
    }
    VerticalScale *scale = nullptr;
    for (QObject *child : element->children())
        if ((scale = dynamic_cast<VerticalScale *>(child)))
            break;
    if (!scale) {
        scale = new VerticalScale(element);
        scale->appendToItem(element);
    }
    scale->setFactor(kVerticalScale);
}

double Parolino::adjustFontSize(double size) const
{
    const QSize screen = screenSize();
    return (screen.height() + screen.width()) / (900.0 + 600.0) * size;
}

QString Parolino::lineNumToStringAndAddZeroesIfNeeded(int lineIndex) const
{
    const qint64 n = qint64(lineIndex) + 1;
    QString text = QString::number(n);
    if (addZeroesToAudio && n >= 0 && text.size() < 3)
        text = text.rightJustified(3, QLatin1Char('0'));
    return text;
}

Effect *Parolino::getRandomLongIncorrectSound() const
{
    const double r = PLUtils::nextRandom();
    const auto index = qsizetype(std::floor(9 * r));
    return incorrectSoundsLong.value(qBound<qsizetype>(0, index, incorrectSoundsLong.size() - 1));
}

Timer *Parolino::createTimer(int delayMs, int repeatCount, QObject *parent) const
{
    return new Timer(*m_platform.scheduler, delayMs, repeatCount, parent);
}

Timer *Parolino::createTimer(int delayMs, int repeatCount, QObject *parent, std::function<void()> onComplete,
                             std::function<void()> onTick) const
{
    Timer *timer = createTimer(delayMs, repeatCount, parent);
    if (onTick)
        QObject::connect(timer, &Timer::timer, timer, [handler = std::move(onTick)] { guard(handler); });
    if (onComplete)
        QObject::connect(timer, &Timer::timerComplete, timer, [handler = std::move(onComplete)] { guard(handler); });
    return timer;
}

void Parolino::setScreenStack(std::unique_ptr<ScreenStack> stack)
{
    m_stack = std::move(stack);
}

QQuickItem *Parolino::pushView(const QString &viewName)
{
    return m_stack ? m_stack->push(viewName) : nullptr;
}

void Parolino::returnToMainMenu()
{
    pushView(views::home);
}

void Parolino::selectStory()
{
    pushView(views::selectStory);
}

quint64 Parolino::addKeyListener(QObject *owner, int priority, KeyListener listener)
{
    const quint64 id = m_nextKeyId++;
    KeyEntry entry{id, owner, owner != nullptr, priority, std::move(listener)};
    // Higher priority first; equal priorities in registration order.
    auto at = std::find_if(m_keyListeners.begin(), m_keyListeners.end(),
                           [priority](const KeyEntry &e) { return e.priority < priority; });
    m_keyListeners.insert(at, std::move(entry));
    return id;
}

void Parolino::removeKeyListener(quint64 id)
{
    m_keyListeners.removeIf([id](const KeyEntry &e) { return e.id == id; });
}

bool Parolino::dispatchKey(const KeyInput &key)
{
    m_keyListeners.removeIf([](const KeyEntry &e) { return e.hasOwner && !e.owner; });
    const QList<KeyEntry> listeners = m_keyListeners;
    for (const KeyEntry &entry : listeners) {
        if (entry.hasOwner && !entry.owner)
            continue;
        // A listener removed by an earlier one during this key is not called.
        const quint64 id = entry.id;
        if (std::none_of(m_keyListeners.cbegin(), m_keyListeners.cend(), [id](const KeyEntry &e) { return e.id == id; }))
            continue;
        // A failing listener does not stop the key; the later ones still get it.
        bool stopped = false;
        guard([&] { stopped = entry.listener(key); });
        if (stopped)
            return true;
    }
    if (key.pressed && !key.autoRepeat && (key.key == Qt::Key_Back || key.key == Qt::Key_Escape))
        return platformBack();
    return false;
}

bool Parolino::platformBack()
{
    if (!m_stack || m_stack->busy() || m_stack->screens().size() < 2)
        return false;
    m_stack->pop();
    // A home screen that was frozen by a mode choice cannot be used again.
    const QList<QQuickItem *> screens = m_stack->screens();
    if (!screens.isEmpty() && screens.last() && screens.last()->property("frozen").toBool())
        m_stack->replaceTop(views::home);
    return true;
}

bool Parolino::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (dispatchKey({key->key(), event->type() == QEvent::KeyPress, key->isAutoRepeat()}))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void Parolino::attachWindow(QObject *window)
{
    if (window)
        window->installEventFilter(this);
    if (auto *w = qobject_cast<QWindow *>(window)) {
        if (m_platform.screen)
            m_platform.screen->setWindow(w);
        if (m_platform.display)
            m_platform.display->setWindow(w);
    }
    setScreenStack(std::make_unique<QuickScreenStack>(window));
    pushView(firstView);
}

void Parolino::onCreationComplete()
{
    if (!crossFade) {
        crossFade = new CrossFade(this);
        emit crossFadeChanged();
    }
}

} // namespace parolino
