#include "widgets/linepausemenu.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "core/gameerror.h"
#include "stories/storylines.h"

#include <cmath>

namespace parolino {

std::optional<int> LinePauseMenu::percentRight(int correct, int incorrect)
{
    const int answers = correct + incorrect;
    if (answers <= 0)
        return std::nullopt;
    const double fraction = double(correct) / double(answers);
    return int(std::floor(fraction * 100.0));
}

LinePauseMenu::LinePauseMenu(QQuickItem *parent) : AbstractPauseMenu(parent)
{
    setState(BASE);
}

LinePauseOwner *LinePauseMenu::lineOwner() const
{
    // Null once the screen beneath is gone.
    return owner() ? m_lineOwner : nullptr;
}

void LinePauseMenu::onCreationComplete()
{
    AbstractPauseMenu::onCreationComplete();
    m_lineOwner = dynamic_cast<LinePauseOwner *>(owner());
    if (!m_lineOwner)
        throw GameError("pause menu without its screen");
    if (lineNumButton)
        lineNumButton->setLineNum(m_lineOwner->currentLine() + 1);
    if (maxLine && context)
        maxLine->setText(QStringLiteral("/") + QString::number(context->movieData ? context->movieData->size() : 0));
}

QList<SpinnerList::Row> LinePauseMenu::lineRows() const
{
    QList<SpinnerList::Row> rows;
    if (!context || !context->movieData)
        return rows;
    const StoryScript &script = *context->movieData;
    rows.reserve(script.size());
    for (int i : storylines::playableIndices(script)) {
        const int number = i + 1;
        rows.append({QString::number(number) + QStringLiteral(": ") + rowText(script[i]), number});
    }
    return rows;
}

int LinePauseMenu::lineOfRow(int row) const
{
    if (!spinnerList || row < 0 || row >= spinnerList->count())
        return -1;
    return spinnerList->rowList()[row].id.toInt() - 1;
}

int LinePauseMenu::rowOfLine(int line) const
{
    if (!spinnerList)
        return -1;
    const QList<SpinnerList::Row> &rows = spinnerList->rowList();
    // The rows run in line order: the first at or after the line.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].id.toInt() - 1 >= line)
            return int(i);
    return int(rows.size()) - 1;
}

void LinePauseMenu::onChangeLineButton()
{
    setState(CHANGE_LINE_NUM);
    LinePauseOwner *screen = lineOwner();
    if (!spinnerList || !screen)
        return;
    // Opening on the current line is no choice of the player's: nothing is
    // entered.
    spinnerList->offer(lineRows(), 0, this, [this](int row) { onLineNumChanged(lineOfRow(row)); });
    spinnerList->setSelectedIndex(rowOfLine(screen->currentLine()));
}

void LinePauseMenu::onLineNumChanged(int index)
{
    if (LinePauseOwner *screen = lineOwner()) {
        screen->enterLine(index);
        screen->clearPauseState();
    }
}

void LinePauseMenu::onMainMenuClicked()
{
    AbstractPauseMenu::onMainMenuClicked();
    if (LinePauseOwner *screen = lineOwner())
        screen->dispose();
}

void LinePauseMenu::onChangeLinePressed()
{
    ParolinoView::handleTouch(this, [this] { onChangeLineButton(); });
}

} // namespace parolino
