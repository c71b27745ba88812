#pragma once

#include "widgets/linedisplay.h"

#include "widgets/scaletextarea.h"

#include <QPointer>
#include <QQuickItem>

namespace parolino {

class AbstractQuickmatchComponent;
class Parolino;

// An answer field: offers one target line of the current set and knows
// whether it is the line to match. Picked wrongly, it turns red and shows
// the native text of the line it offered. It takes touches as one unit.
class LineSelector : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *textArea MEMBER textArea NOTIFY controlsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool takesTouches READ takesTouches WRITE setTakesTouches NOTIFY takesTouchesChanged)

public:
    explicit LineSelector(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    QPointer<AbstractQuickmatchComponent> quickMatchComponent;
    ScaleTextArea *textArea = nullptr;
    bool isCorrect = false;
    bool wasSelected = false;

    // The target text on offer; writing a new value shows it.
    QString text() const { return m_text; }
    void setText(const QString &text);
    // Offers a line: neither empty nor absent.
    bool hasLine() const { return !m_text.isEmpty(); }

    int lineNum() const { return m_lineNum; }
    // Stores the line and clears wasSelected.
    void setLineNum(int n);

    // How a target text shows in a field: word joiners as spaces, the
    // "#0000aa" opener and every closer removed.
    static QString offeredText(const QString &target);
    // Offers line n of the story (-1: nothing).
    void setTextToNewLine(int n);
    // The field has been picked; a wrong line shows its native text in red.
    void onSelected();

    bool takesTouches() const { return m_takesTouches; }
    void setTakesTouches(bool takes);

signals:
    void controlsChanged();
    void textChanged();
    void takesTouchesChanged();
    // A touch went down on the field while it takes touches.
    void pressed();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void show(const QString &html);

    QString m_text;
    int m_lineNum = 0;
    bool m_takesTouches = true;
    // The area shows something other than `text` (a wrong pick's native text).
    bool m_areaOverwritten = false;
};

// The native-line box: the native text of the line to match.
class LineDisplayText : public LineDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LineDisplay::LineDisplay;
};

} // namespace parolino
