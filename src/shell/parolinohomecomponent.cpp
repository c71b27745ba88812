#include "shell/parolinohomecomponent.h"
#include "widgets/abstractpausemenu.h"
#include "core/gameerror.h"
#include "glossary/glosstables.h"
#include "stories/movies.h"
#include "app/parolino.h"
#include "shell/parolinohomeview.h"
#include "glossary/plutils.h"
#include "widgets/tween.h"

namespace parolino {

namespace {
constexpr double kCreationShadowSeconds = 2;
constexpr double kStoryShadowSeconds = 3;

void show(QQuickItem *item, bool visible)
{
    if (item)
        item->setVisible(visible);
}
} // namespace

ParolinoHomeComponent::ParolinoHomeComponent(QQuickItem *parent) : QQuickItem(parent) {}

Parolino &ParolinoHomeComponent::app() const
{
    Parolino *app = context ? context : Parolino::instance();
    if (!app)
        throw GameError("no application object");
    return *app;
}

ParolinoHomeView *ParolinoHomeComponent::ownerView() const
{
    return qobject_cast<ParolinoHomeView *>(ParolinoView::of(this));
}

void ParolinoHomeComponent::componentComplete()
{
    QQuickItem::componentComplete();
    if (ParolinoHomeView *view = ownerView())
        view->setComponent(this);
    guard([this] { onCreationComplete(); });
}

void ParolinoHomeComponent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        guard([this] { onAddedToStage(); });
}

void ParolinoHomeComponent::onAddedToStage()
{
    if (DisplayServices *display = app().platform().display)
        display->enterFullScreen();
}

void ParolinoHomeComponent::onCreationComplete()
{
    context = Parolino::instance();
    if (background) {
        background->setProperty("folder", backgroundFolder);
        background->setProperty("name", backgroundClass);
    }
    PLUtils::imgGloss = MasterImageGloss().getIMGKey();
    switch (app().selectedStory) {
    case Parolino::A_NORMAN:
        setNorman();
        break;
    case Parolino::AT_SEA:
        setAtSea();
        break;
    case Parolino::MINUTE:
        setMinute();
        break;
    case Parolino::WALTER_SCHNAFFS:
        setWalterSchnaffs();
        break;
    case Parolino::RASHOMON:
        setRashomon();
        break;
    case Parolino::THE_SNIPE:
    default:
        setSnipe();
        break;
    }
    for (QQuickItem *item : {freeLimitedLeft, selectStory, instructions, about, scrambledIcon, referenceIcon,
                             quickmatchIcon, guessIcon})
        startDropShadowTween(item, kCreationShadowSeconds);
    adjustSizes();
}

void ParolinoHomeComponent::adjustSizes()
{
    Parolino &parolino = app();
    for (QQuickItem *item : {dqText, snipeText, normanText, atSeaText, minuteText, rashamonText, walterSchnaffsText,
                             scrambledIcon, quickmatchIcon, guessIcon, referenceIcon, freeLimitedLeft, about,
                             selectStory, instructions, exit})
        parolino.adjustComponentSizes(item);
}

void ParolinoHomeComponent::onSelection(int mode)
{
    freezeForLoading();
    ParolinoHomeView *view = ownerView();
    if (!view)
        throw GameError("home content without its screen");
    view->onSelection(mode);
}

void ParolinoHomeComponent::freezeForLoading()
{
    for (QQuickItem *item : {scrambledIcon, quickmatchIcon, guessIcon, referenceIcon, freeLimitedLeft, dqText,
                             snipeText, normanText, atSeaText, minuteText, walterSchnaffsText, instructions,
                             selectStory})
        show(item, false);
    if (!m_frozen) {
        m_frozen = true;
        emit frozenChanged();
    }
}

void ParolinoHomeComponent::setFrenchStory(QQuickItem *title, StoryScriptPtr script, const QString &imageBase,
                                           const QString &audioBase, int story)
{
    Parolino &parolino = app();
    for (QQuickItem *item : {snipeText, normanText, atSeaText, minuteText, walterSchnaffsText})
        show(item, item == title);
    parolino.movieData = std::move(script);
    parolino.imageURLBase = imageBase;
    parolino.audioURLBase = audioBase;
    setTolv();
    startDropShadowTween(title, kStoryShadowSeconds);
    parolino.selectedStory = story;
    emit storyLoaded(story);
}

void ParolinoHomeComponent::setSnipe()
{
    setFrenchStory(snipeText, FrenchMovies::getSnipe(), FrenchMovies::IMAGE_SNIPE, FrenchMovies::AUDIO_SNIPE,
                   Parolino::THE_SNIPE);
}

void ParolinoHomeComponent::setNorman()
{
    setFrenchStory(normanText, FrenchMovies::getANorman(), FrenchMovies::IMAGE_A_NORMAN,
                   FrenchMovies::AUDIO_A_NORMAN, Parolino::A_NORMAN);
}

void ParolinoHomeComponent::setAtSea()
{
    setFrenchStory(atSeaText, FrenchMovies::getAtSea(), FrenchMovies::IMAGE_AT_SEA, FrenchMovies::AUDIO_AT_SEA,
                   Parolino::AT_SEA);
}

void ParolinoHomeComponent::setMinute()
{
    setFrenchStory(minuteText, FrenchMovies::getMinute(), FrenchMovies::IMAGE_MINUTE, FrenchMovies::AUDIO_MINUTE,
                   Parolino::MINUTE);
}

void ParolinoHomeComponent::setWalterSchnaffs()
{
    setFrenchStory(walterSchnaffsText, FrenchMovies::getWalterSchnaffs(), FrenchMovies::IMAGE_WALTER_SCHNAFFS,
                   FrenchMovies::AUDIO_WALTER_SCHNAFFS, Parolino::WALTER_SCHNAFFS);
}

void ParolinoHomeComponent::setTolv()
{
    Parolino &parolino = app();
    parolino.hasAudio = true;
    parolino.selectedLanguage = Parolino::FRENCH;
    PLUtils::txtGloss = FrenchGlossKey().getTXTKey();
    parolino.addZeroesToAudio = true;
}

void ParolinoHomeComponent::setDQ()
{
    Parolino &parolino = app();
    setState(QStringLiteral("DQ"));
    parolino.movieData = SpanishMovies::getDQ1_BASIC();
    parolino.selectedLanguage = Parolino::SPANISH;
    parolino.hasAudio = true;
    parolino.hasImages = true;
    PLUtils::txtGloss = SpanishGlossKey().getTXTKey();
    parolino.audioURLBase = SpanishMovies::DQ_AUDIO;
    parolino.imageURLBase = SpanishMovies::DQ_IMAGE;
    startDropShadowTween(dqText, kStoryShadowSeconds);
    startDropShadowTween(freeLimitedLeft, kStoryShadowSeconds);
}

void ParolinoHomeComponent::setPercy()
{
    Parolino &parolino = app();
    setState(QStringLiteral("Percy"));
    parolino.movieData = SpanishMovies::getPercyJackson();
    parolino.selectedLanguage = Parolino::SPANISH;
    parolino.hasAudio = true;
    PLUtils::txtGloss = SpanishGlossKey().getTXTKey();
    parolino.audioURLBase = SpanishMovies::PERCY_AUDIO;
    parolino.imageURLBase = SpanishMovies::PERCY_IMAGE;
}

void ParolinoHomeComponent::setAmelie()
{
    Parolino &parolino = app();
    setState(QStringLiteral("Amelie"));
    parolino.movieData = FrenchMovies::getAmelie();
    parolino.hasAudio = true;
    parolino.selectedLanguage = Parolino::FRENCH;
    PLUtils::txtGloss = FrenchGlossKey().getTXTKey();
    parolino.audioURLBase = FrenchMovies::AUDIO_AMELIE;
    parolino.imageURLBase = FrenchMovies::IMAGE_AMELIE;
    startDropShadowTween(freeLimitedLeft, kStoryShadowSeconds);
}

void ParolinoHomeComponent::setEmptyDrum()
{
    Parolino &parolino = app();
    parolino.movieData = RussianMovies::getEmptyDrum();
    parolino.hasAudio = true;
    parolino.selectedLanguage = Parolino::RUSSIAN;
    PLUtils::txtGloss = RussianGlossKey().getTXTKey();
    parolino.audioURLBase = RussianMovies::AUDIO_EMPTY_DRUM;
    parolino.imageURLBase = RussianMovies::IMAGE_EMPTY_DRUM;
    parolino.usesLatinAlphabet = false;
}

void ParolinoHomeComponent::setRashomon()
{
    Parolino &parolino = app();
    parolino.movieData = JapaneseMovies::getRashomon();
    parolino.hasAudio = true;
    parolino.selectedLanguage = Parolino::JAPANESE;
    PLUtils::txtGloss = JapaneseGlossKey().getTXTKey();
    parolino.audioURLBase = JapaneseMovies::AUDIO_RASHOMON;
    parolino.imageURLBase = JapaneseMovies::IMAGE_RASHOMON;
    parolino.usesLatinAlphabet = false;
    parolino.hasImages = false;
    parolino.addZeroesToAudio = true;
}

template <typename F>
void ParolinoHomeComponent::onTouch(F &&handler)
{
    if (ParolinoView::acceptsInput(this))
        guard(std::forward<F>(handler));
}

void ParolinoHomeComponent::onScrambledIconPressed()
{
    onTouch([this] {
        app().toLoadAfterPlayerSelection = Parolino::SCRAMBLED;
        onSelection(Parolino::SCRAMBLED);
    });
}

void ParolinoHomeComponent::onQuickmatchIconPressed()
{
    onTouch([this] {
        app().toLoadAfterPlayerSelection = Parolino::QUICKMATCH;
        onSelection(Parolino::QUICKMATCH);
    });
}

void ParolinoHomeComponent::onGuessIconPressed()
{
    onTouch([this] { onSelection(Parolino::GUESS); });
}

void ParolinoHomeComponent::onReferenceIconPressed()
{
    onTouch([this] { onSelection(Parolino::REFERENCE); });
}

void ParolinoHomeComponent::openOverlay(const QString &qmlFile)
{
    AbstractPauseMenu *menu =
        AbstractPauseMenu::open(this, qmlFile, [this](ParolinoEvent &event) { onPauseMenuClose(event); });
    if (!menu)
        throw GameError("the overlay could not be made");
}

void ParolinoHomeComponent::onSelectStoryClicked()
{
    onTouch([this] {
        openOverlay(QStringLiteral("shell/StoryChooser.qml"));
        show(snipeText, true);
        show(freeLimitedLeft, false);
    });
}

void ParolinoHomeComponent::onInstructionsClicked()
{
    onTouch([this] { openOverlay(QStringLiteral("shell/HelpPages.qml")); });
}

void ParolinoHomeComponent::onAboutClicked()
{
    onTouch([this] { openOverlay(QStringLiteral("shell/AboutPage.qml")); });
}

void ParolinoHomeComponent::onExitClicked()
{
    onTouch([this] {
        if (DisplayServices *display = app().platform().display)
            display->exitApplication();
    });
}

void ParolinoHomeComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractPauseMenu::removeFromOwner(event.target());
}

} // namespace parolino
