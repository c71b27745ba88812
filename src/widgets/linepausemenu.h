#pragma once

#include "stories/movieline.h"
#include "widgets/abstractpausemenu.h"
#include "widgets/linenumbutton.h"
#include "widgets/scaletextarea.h"
#include "widgets/spinnerlist.h"

#include <optional>

namespace parolino {

// What a line pause menu needs of the game screen it was opened over.
class LinePauseOwner
{
public:
    virtual ~LinePauseOwner() = default;
    // The 0-based index of the line being played.
    virtual int currentLine() const = 0;
    // Starts the game again at that line, under the menu.
    virtual void enterLine(int index) = 0;
    // Forgets what pausing saved to restore on Resume.
    virtual void clearPauseState() = 0;
    // Stops the screen's sounds and timers for good.
    virtual void dispose() = 0;
};

// A game screen's pause menu: "Base" shows the line number (and "/N" where
// the layout has room for it) and leads to the change-line list
// ("ChangeLineNum"), home, or back to the line. Modes add their score plates.
class LinePauseMenu : public AbstractPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    Q_PROPERTY(parolino::LineNumButton *lineNumButton MEMBER lineNumButton)
    Q_PROPERTY(parolino::ScaleTextArea *maxLine MEMBER maxLine)
    Q_PROPERTY(parolino::SpinnerList *spinnerList MEMBER spinnerList)

public:
    static inline const QString BASE = QStringLiteral("Base");
    static inline const QString CHANGE_LINE_NUM = QStringLiteral("ChangeLineNum");

    explicit LinePauseMenu(QQuickItem *parent = nullptr);

    LineNumButton *lineNumButton = nullptr;
    ScaleTextArea *maxLine = nullptr;
    SpinnerList *spinnerList = nullptr;

    // The whole percentage of right answers: the fraction first, then
    // times 100, in reals, then rounded down. None before any answer.
    static std::optional<int> percentRight(int correct, int incorrect);

    LinePauseOwner *lineOwner() const;
    // The change-line list's rows, one for each line of the story (empty
    // positions have none): "N: " and the row text, id N.
    QList<SpinnerList::Row> lineRows() const;
    // A line's text in the list: its target text as stored.
    virtual QString rowText(const MovieLine &line) const { return line.targetText; }
    // The line index a row of the list stands for, or -1; and back.
    int lineOfRow(int row) const;
    int rowOfLine(int line) const;

    void onCreationComplete() override;
    void onMainMenuClicked() override;
    virtual void onChangeLineButton();
    // The line of a row chosen in the change-line list.
    virtual void onLineNumChanged(int index);

    // Touch on the line-number button or the change-line icon.
    Q_INVOKABLE void onChangeLinePressed();

private:
    LinePauseOwner *m_lineOwner = nullptr;
};

} // namespace parolino
