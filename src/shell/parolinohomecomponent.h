#pragma once

#include "stories/movieline.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace parolino {

class Parolino;
class ParolinoEvent;
class ParolinoHomeView;

// The home screen's content: the current story's title, the four mode
// icons, the menu words, the story setters and the three home overlays.
class ParolinoHomeComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *background MEMBER background)
    Q_PROPERTY(QQuickItem *scrambledIcon MEMBER scrambledIcon)
    Q_PROPERTY(QQuickItem *quickmatchIcon MEMBER quickmatchIcon)
    Q_PROPERTY(QQuickItem *guessIcon MEMBER guessIcon)
    Q_PROPERTY(QQuickItem *referenceIcon MEMBER referenceIcon)
    Q_PROPERTY(QQuickItem *freeLimitedLeft MEMBER freeLimitedLeft)
    Q_PROPERTY(QQuickItem *dqText MEMBER dqText)
    Q_PROPERTY(QQuickItem *snipeText MEMBER snipeText)
    Q_PROPERTY(QQuickItem *normanText MEMBER normanText)
    Q_PROPERTY(QQuickItem *atSeaText MEMBER atSeaText)
    Q_PROPERTY(QQuickItem *minuteText MEMBER minuteText)
    Q_PROPERTY(QQuickItem *rashamonText MEMBER rashamonText)
    Q_PROPERTY(QQuickItem *walterSchnaffsText MEMBER walterSchnaffsText)
    Q_PROPERTY(QQuickItem *about MEMBER about)
    Q_PROPERTY(QQuickItem *instructions MEMBER instructions)
    Q_PROPERTY(QQuickItem *selectStory MEMBER selectStory)
    Q_PROPERTY(QQuickItem *exit MEMBER exit)
    Q_PROPERTY(bool frozen READ isFrozen NOTIFY frozenChanged)

public:
    // The home background drawing (folder "img"); the player-count screen
    // shows it too.
    static inline const QString backgroundClass = QStringLiteral("home_background");
    static inline const QString backgroundFolder = QStringLiteral("img");

    explicit ParolinoHomeComponent(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;

    QQuickItem *background = nullptr;
    QQuickItem *scrambledIcon = nullptr;
    QQuickItem *quickmatchIcon = nullptr;
    QQuickItem *guessIcon = nullptr;
    QQuickItem *referenceIcon = nullptr;
    QQuickItem *freeLimitedLeft = nullptr;
    QQuickItem *dqText = nullptr;
    QQuickItem *snipeText = nullptr;
    QQuickItem *normanText = nullptr;
    QQuickItem *atSeaText = nullptr;
    QQuickItem *minuteText = nullptr;
    QQuickItem *rashamonText = nullptr;
    QQuickItem *walterSchnaffsText = nullptr;
    QQuickItem *about = nullptr;
    QQuickItem *instructions = nullptr;
    QQuickItem *selectStory = nullptr;
    QQuickItem *exit = nullptr;

    bool isFrozen() const { return m_frozen; }

    void onCreationComplete();
    void adjustSizes();
    void onSelection(int mode);
    void freezeForLoading();

    void setSnipe();
    void setNorman();
    void setAtSea();
    void setMinute();
    void setWalterSchnaffs();
    void setTolv();
    void setDQ();
    void setPercy();
    void setAmelie();
    void setEmptyDrum();
    void setRashomon();

    // The controls' touch-down handlers.
    Q_INVOKABLE void onScrambledIconPressed();
    Q_INVOKABLE void onQuickmatchIconPressed();
    Q_INVOKABLE void onGuessIconPressed();
    Q_INVOKABLE void onReferenceIconPressed();
    Q_INVOKABLE void onSelectStoryClicked();
    Q_INVOKABLE void onInstructionsClicked();
    Q_INVOKABLE void onAboutClicked();
    Q_INVOKABLE void onExitClicked();

    void onPauseMenuClose(ParolinoEvent &event);
    void onAddedToStage();

    ParolinoHomeView *ownerView() const;

signals:
    void frozenChanged();
    // A French story setter has loaded that story.
    void storyLoaded(int story);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    Parolino &app() const;
    void setFrenchStory(QQuickItem *title, StoryScriptPtr script, const QString &imageBase, const QString &audioBase,
                        int story);
    void openOverlay(const QString &qmlFile);
    // Runs a touch handler unless the screen is fading, reporting failures.
    template <typename F>
    void onTouch(F &&handler);

    bool m_frozen = false;
};

} // namespace parolino
