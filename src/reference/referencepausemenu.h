#pragma once

#include "widgets/abstractpausemenu.h"
#include "widgets/linenumbutton.h"
#include "widgets/scaletextarea.h"
#include "widgets/spinnerlist.h"

#include <QPointer>
#include <QVariantList>

namespace parolino {

class ReferenceComponent;

// The Reference screen's pause menu. "Base" shows the line number and leads
// to the change-line list ("ChangeLineNum"), home, or back to the line.
// A line chosen in the list starts at once, under the menu.
class ReferencePauseMenu : public AbstractPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::LineNumButton *lineNumButton MEMBER lineNumButton)
    Q_PROPERTY(parolino::ScaleTextArea *maxLine MEMBER maxLine)
    Q_PROPERTY(parolino::SpinnerList *spinnerList MEMBER spinnerList)

public:
    static inline const QString BASE = QStringLiteral("Base");
    static inline const QString CHANGE_LINE_NUM = QStringLiteral("ChangeLineNum");

    explicit ReferencePauseMenu(QQuickItem *parent = nullptr);

    QPointer<ReferenceComponent> ownerCasted;
    LineNumButton *lineNumButton = nullptr;
    ScaleTextArea *maxLine = nullptr;
    SpinnerList *spinnerList = nullptr;

    // The change-line list's rows: "N: target text" as stored, id N.
    QVariantList lineRows() const;

    void onCreationComplete() override;
    void onChangeLineButton();
    void onLineNumChanged(int index);
    void onMainMenuClicked() override;

    // Touch on the line-number button or the change-line icon.
    Q_INVOKABLE void onChangeLinePressed();
};

} // namespace parolino
