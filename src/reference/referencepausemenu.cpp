#include "reference/referencepausemenu.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "reference/referencecomponent.h"
#include "widgets/scaletextarea.h"

namespace parolino {

ReferencePauseMenu::ReferencePauseMenu(QQuickItem *parent) : AbstractPauseMenu(parent)
{
    setState(BASE);
}

void ReferencePauseMenu::onCreationComplete()
{
    AbstractPauseMenu::onCreationComplete();
    ownerCasted = qobject_cast<ReferenceComponent *>(owner());
    if (!ownerCasted)
        throw GameError("pause menu without its screen");
    if (lineNumButton)
        lineNumButton->setLineNum(ownerCasted->lineNum + 1);
    if (maxLine && context)
        maxLine->setText(QStringLiteral("/") + QString::number(context->movieData ? context->movieData->size() : 0));
    if (spinnerList) {
        disconnect(spinnerList, &SpinnerList::selectionChanged, this, nullptr);
        connect(spinnerList, &SpinnerList::selectionChanged, this,
                [this](int index) { guard([&] { onLineNumChanged(index); }); });
    }
}

QVariantList ReferencePauseMenu::lineRows() const
{
    QVariantList rows;
    if (!context || !context->movieData)
        return rows;
    const StoryScript &script = *context->movieData;
    rows.reserve(script.size());
    for (qsizetype i = 0; i < script.size(); ++i) {
        const int number = int(i) + 1;
        rows.append(QVariantMap{{QStringLiteral("name"), QString::number(number) + QStringLiteral(": ") + script[i].targetText},
                                {QStringLiteral("id"), number}});
    }
    return rows;
}

void ReferencePauseMenu::onChangeLineButton()
{
    setState(CHANGE_LINE_NUM);
    if (!spinnerList || !ownerCasted)
        return;
    spinnerList->setRows(lineRows());
    // Selecting from here is no choice of the player's: nothing is entered.
    spinnerList->setSelectedIndex(ownerCasted->lineNum);
}

void ReferencePauseMenu::onLineNumChanged(int index)
{
    if (!ownerCasted)
        return;
    ownerCasted->setLineNum(index);
    ownerCasted->gotoLine(index);
    ownerCasted->clearPauseState();
}

void ReferencePauseMenu::onMainMenuClicked()
{
    AbstractPauseMenu::onMainMenuClicked();
    if (ownerCasted)
        ownerCasted->dispose();
}

void ReferencePauseMenu::onChangeLinePressed()
{
    if (ParolinoView::acceptsInput(this))
        guard([this] { onChangeLineButton(); });
}

} // namespace parolino
