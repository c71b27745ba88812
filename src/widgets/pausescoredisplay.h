#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

// A score plate of the pause menus. Owners write into `scoreLabel`, or set
// a score, which shows as "N Points".
class PauseScoreDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *scoreLabel MEMBER scoreLabel NOTIFY controlsChanged)

public:
    explicit PauseScoreDisplay(QQuickItem *parent = nullptr);

    ScaleTextArea *scoreLabel = nullptr;

    // `score` is write-only.
    Q_INVOKABLE void setScore(int n);

signals:
    void controlsChanged();
};

} // namespace parolino
