#pragma once

#include "widgets/gamecomponent.h"
#include "widgets/glossarea.h"
#include "widgets/linedisplay.h"
#include "widgets/linepausemenu.h"
#include "widgets/parolinoevent.h"
#include "scramble/movieimagedisplay.h"
#include "scramble/multiscoredisplay.h"
#include "scramble/scramblebutton.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <array>
#include <memory>

class QQmlComponent;

namespace parolino {

class LineAudio;
class Parolino;

// The Scramble game shared by one and two players: one line at a time, its
// native text on top and its target text broken into shuffled word buttons
// that the player presses in the order of the line. Each right press moves
// the chunk into the bottom line and plays the next note of the line's
// melody; the last chunk also plays the line audio.
//
// The layout hands over its controls through the item properties; "single"
// and "multi" are the view states of the layout.
class ScrambleAbstractComponent : public GameComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    Q_PROPERTY(parolino::LineDisplay *topLine MEMBER topLine)
    Q_PROPERTY(parolino::LineDisplay *bottomLine MEMBER bottomLine)
    Q_PROPERTY(parolino::MovieImageDisplay *movieImageDisplay MEMBER movieImageDisplay)
    Q_PROPERTY(QQuickItem *buttonGroup1 MEMBER buttonGroup1)
    Q_PROPERTY(QQuickItem *buttonGroup2 MEMBER buttonGroup2)
    Q_PROPERTY(QQuickItem *nextLineButton MEMBER nextLineButton)
    Q_PROPERTY(QQuickItem *scoreDisplay MEMBER scoreDisplay)
    Q_PROPERTY(QQuickItem *multiPauseButton MEMBER multiPauseButton)
    Q_PROPERTY(parolino::GlossArea *glossArea MEMBER glossArea)
    Q_PROPERTY(parolino::ScaleTextArea *inARowLabel MEMBER inARowLabel)
    Q_PROPERTY(parolino::MultiScoreDisplay *player1ScoreDisplay MEMBER player1ScoreDisplay)
    Q_PROPERTY(parolino::MultiScoreDisplay *player2ScoreDisplay MEMBER player2ScoreDisplay)

public:
    static inline const QString AUD_EXT = QStringLiteral(".mp3");
    static inline const QString IMG_EXT = QStringLiteral(".jpg");
    static constexpr int PLAYER1 = 0;
    static constexpr int PLAYER2 = 1;
    static constexpr int POINTS_PER_WORD = 1;
    static inline const QString SINGLE = QStringLiteral("single");
    static inline const QString MULTI = QStringLiteral("multi");
    static inline const QString BUTTON_FILE = QStringLiteral("qrc:/Parolino/scramble/WordButton.qml");

    explicit ScrambleAbstractComponent(QQuickItem *parent = nullptr);
    ~ScrambleAbstractComponent() override;

    EventDispatcher events{this};

    QStringList wordsInOriginalOrder;
    int numWordsThisRound = 0;
    int wordsCorrectThisRound = 0;
    // The line audio, loading since the line was entered; it also holds the
    // channel it played last. The sound bank's notes give no channel to keep.
    LineAudio *audio = nullptr;

    // Controls of the layout.
    LineDisplay *topLine = nullptr;
    LineDisplay *bottomLine = nullptr;
    MovieImageDisplay *movieImageDisplay = nullptr;
    QQuickItem *buttonGroup1 = nullptr;
    QQuickItem *buttonGroup2 = nullptr;
    QQuickItem *nextLineButton = nullptr;
    QQuickItem *scoreDisplay = nullptr;
    QQuickItem *multiPauseButton = nullptr;
    GlossArea *glossArea = nullptr;
    ScaleTextArea *inARowLabel = nullptr;
    MultiScoreDisplay *player1ScoreDisplay = nullptr;
    MultiScoreDisplay *player2ScoreDisplay = nullptr;

    void onCreationComplete() override;
    // Enters line n (the skip rule may enter a later one).
    virtual void gotoLine(int n);
    void onLowerTextChangedToNewLine();
    virtual void createButtons(const QStringList &chunks) { Q_UNUSED(chunks) }
    void onWordSelected(ScrambleButton *button);
    virtual void correct(ScrambleButton *button);
    virtual void incorrect(ScrambleButton *button);
    void resetIncorrectButtons();
    virtual QList<ScrambleButton *> getCurrentWordButtons() const;
    virtual QList<ScrambleButton *> getCurrentWordButtonsSingle(int player) const;
    virtual void removeAllButtons();
    void nextButtonClicked();
    // A word button's font size for the screen width (widths over 1500,
    // 1000 and 500 pixels, and below) from the variant's table.
    int buttonFontSizeFor(int screenWidth) const;
    void adjustButtonFontSize(ScrambleButton *button) const;
    virtual void onPauseClicked() {}
    virtual void onPauseMenuClose(ParolinoEvent &event);

    // The chunks of a plain text: spaces, line feeds and carriage returns
    // separate them; a run of separators counts as one.
    static QStringList wordChunks(const QString &plainText);
    // Parts of a stored target text split at single spaces.
    static int storedParts(const QString &targetText);

    // The pause menu's view of the screen.
    int currentLine() const override { return lineNum; }
    void enterLine(int index) override;
    void clearPauseState() override {}
    // Main Menu leaves the screen beneath the home screen as it stands, but
    // silent: its line audio would play on over the home screen.
    void dispose() override { stopAudio(); }

    // Touches, forwarded by the layout; a screen that is not active ignores them.
    Q_INVOKABLE void onNextLinePressed();
    Q_INVOKABLE void onPausePressed();

protected:
    // A new word button for `chunk` ("_" already shown as spaces) in `group`,
    // listened on for presses; its size limits and font are the caller's.
    ScrambleButton *makeButton(const QString &chunk, QQuickItem *group, int player);
    static QList<ScrambleButton *> buttonsOf(const QQuickItem *group);
    static void removeButtons(QQuickItem *group);
    // Lays a new pause menu of that file over the component; its close
    // event comes back to onPauseMenuClose.
    void openPauseMenu(const QString &qmlFile);
    // The line's chunks with "_" shown as spaces, shuffled once.
    static QStringList shuffledSpacedCopy(const QStringList &chunks);
    // A round of these chunks begins: none placed yet; returns them in the
    // order their buttons are laid (shuffledSpacedCopy).
    QStringList startRound(const QStringList &chunks);
    // Word-button font sizes for screens wider than 1500, 1000 and 500
    // pixels, and for narrower ones.
    std::array<int, 4> buttonFontSizes{};
    void stopAudio();

private:
    void setLineText(LineDisplay *line, const QString &html);
    void onButtonPressed(ScrambleButton *button);
    void playNote();

    QMetaObject::Connection m_textChangedListener;
    std::unique_ptr<QQmlComponent> m_buttonComponent;
};

} // namespace parolino
