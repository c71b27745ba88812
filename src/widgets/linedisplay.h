#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

class QMouseEvent;

namespace parolino {

// A framed line of fitted text. Takes no touch: a touch on it reaches
// whatever lies beneath.
class LineDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *textArea MEMBER textArea NOTIFY controlsChanged)

public:
    explicit LineDisplay(QQuickItem *parent = nullptr);

    ScaleTextArea *textArea = nullptr;

signals:
    void controlsChanged();

protected:
    void componentComplete() override;
    virtual void onCreationComplete() {}
    // Stop a touch; nothing subscribes them.
    void onMouseDown(QMouseEvent *event);
    void onMouseclick(QMouseEvent *event);

    QTextDocument *textFlow = nullptr;
};

} // namespace parolino
