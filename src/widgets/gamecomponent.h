#pragma once

#include "widgets/linepausemenu.h"

#include <QQuickItem>

namespace parolino {

class LineAudio;
class Parolino;

// What a game screen's component shares: its creation handling runs under
// guard() once the layout is complete, it keeps the application object in
// `context`, and it stands at one line of the story (`lineNum`).
class GameComponent : public QQuickItem, public LinePauseOwner
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    Q_PROPERTY(int lineNum READ getLineNum NOTIFY lineNumChanged)

public:
    explicit GameComponent(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    int lineNum = 0;

    int getLineNum() const { return lineNum; }
    // Notifies only a change.
    void setLineNum(int n);
    // Lines of the current story; 0 before the application object is known.
    int lineCount() const;

    // Runs when the layout is complete; the base takes the application object.
    virtual void onCreationComplete();

signals:
    void lineNumChanged();

protected:
    void componentComplete() override;
    // Keeps the application object in `context`; throws when there is none.
    void takeContext();
    // A line audio owned by the component, falling silent with it.
    LineAudio *createLineAudio();
};

} // namespace parolino
