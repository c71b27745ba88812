#pragma once

#include "widgets/abstractpausemenu.h"

#include <QQmlEngine>

namespace parolino {

// The home screen's help overlay: one page per mode, turned in a fixed
// cycle, each a full-page drawing with its help text over it.
class InstructionsMenu : public AbstractPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *scrambledBackground MEMBER scrambledBackground)
    Q_PROPERTY(QQuickItem *referenceBackground MEMBER referenceBackground)
    Q_PROPERTY(QQuickItem *quickmatchBackground MEMBER quickmatchBackground)
    Q_PROPERTY(QQuickItem *guessBackground MEMBER guessBackground)
    // A plain text item (a writable "text").
    Q_PROPERTY(QQuickItem *textArea MEMBER textArea)

public:
    static inline const QString SCRAMBLED_TEXT = QStringLiteral(
        "In scrambled mode, you are given a segment of the story in your native language at the top, as well "
        "as all the pieces needed to create a phrase or sentence with the same meaning in the target "
        "language at the bottom. Simply touch the buttons in the correct order to create the phrase. In "
        "multiplayer mode (touchscreens only), two sets of buttons are given, one for each player. If an "
        "incorrect selection is made, a player's inputs are temporarily frozen, giving the other player a "
        "chance to progress.");
    static inline const QString REFERENCE_TEXT = QStringLiteral(
        "A passive mode designed to let novice users familiarize themselves with the story before trying "
        "other modes, Reference mode simply plays back the story in both languages. Simply listen for the "
        "line in the first language and see if you can think of the translation before it appears.");
    static inline const QString QUICKMATCH_TEXT = QStringLiteral(
        "An phrase in English appears at the top, simply touch the translation when it appears. In "
        "multiplayer mode, selectors appear on the left and right of the sentence for each player. Touch "
        "your selector when the correct translation appears before your opponent does.");
    static inline const QString GUESS_TEXT = QStringLiteral(
        "Your goal in this mode is to select the sentence that would logically follow the given sentence at "
        "the top. If you are unsure, two hint buttons are available at the right. The first allows you to "
        "receive a translation of the given sentence. The second gives you the line that follows the correct "
        "answer. Thus, with the second hint, you simply need to select the line that would logically appear "
        "inbetween the given two lines.");

    explicit InstructionsMenu(QQuickItem *parent = nullptr);

    QQuickItem *scrambledBackground = nullptr;
    QQuickItem *referenceBackground = nullptr;
    QQuickItem *quickmatchBackground = nullptr;
    QQuickItem *guessBackground = nullptr;
    QQuickItem *textArea = nullptr;

    void onCreationComplete() override;

    void setScrambled();
    void setReference();
    void setQuickmatch();
    void setGuessTheNextLine();

    // Turns to the next page of the cycle.
    Q_INVOKABLE void onNextMode();

private:
    void showPage(QQuickItem *page, const QString &text);
};

} // namespace parolino
