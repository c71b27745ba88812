#pragma once

#include "widgets/abstractpausemenu.h"
#include "app/parolino.h"
#include "widgets/spinnerlist.h"

#include <QPointer>
#include <QQmlEngine>

namespace parolino {

class ParolinoHomeComponent;

// The story chooser: the five French stories on a spinner list, starting on
// the current one. The row selected when it closes is loaded then.
class SelectStoryMenu : public AbstractPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *background MEMBER background)
    Q_PROPERTY(parolino::SpinnerList *spinnerList MEMBER spinnerList)

public:
    explicit SelectStoryMenu(QQuickItem *parent = nullptr);

    QQuickItem *background = nullptr;
    SpinnerList *spinnerList = nullptr;
    const SpinnerList::Row snipe{QStringLiteral("The Snipe"), Parolino::THE_SNIPE};
    const SpinnerList::Row norman{QStringLiteral("A Norman"), Parolino::A_NORMAN};
    const SpinnerList::Row atSea{QStringLiteral("At Sea"), Parolino::AT_SEA};
    const SpinnerList::Row minute{QStringLiteral("Minuet"), Parolino::MINUTE};
    const SpinnerList::Row walterSchnaffs{QStringLiteral("Walter Schnaffs"), Parolino::WALTER_SCHNAFFS};
    QPointer<ParolinoHomeComponent> ownerCasted;

    // Selects the current story's row; throws "unregistered story" for a
    // story without one.
    void onCreationComplete() override;
    // Closes, then loads the selected row's story; throws "unrecognized
    // selection" for an index without a row.
    Q_INVOKABLE void onResumeClicked() override;
    void onLineNumChanged(int index);

private:
    void applyChoice();
};

} // namespace parolino
