#pragma once

#include "widgets/linedisplay.h"

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

class Parolino;

// A candidate box: offers one line's target text. Picked wrongly it turns
// red and shows the line's native text instead. It takes touches as a whole
// (its children take none) and sends clicked() on a completed tap.
class SelectionArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *textArea MEMBER textArea NOTIFY controlsChanged)
    // Read-only to QML: the game sets them.
    Q_PROPERTY(int lineNum READ lineNum NOTIFY lineNumChanged)
    Q_PROPERTY(QString text READ text)

public:
    static constexpr uint DEFAULT_COLOR = 0x111111;
    static constexpr uint INCORRECT_COLOR = 0xCC3333;
    // The line index of a box that holds no candidate.
    static constexpr int NO_LINE = -1;

    explicit SelectionArea(QQuickItem *parent = nullptr);

    ScaleTextArea *textArea = nullptr;
    Parolino *context = nullptr;
    bool showingTargetLang = true;

    int lineNum() const { return m_lineNum; }
    // Brings the box into play with that line, in the default colour. A box
    // given NO_LINE (a story too short for three candidates) shows nothing,
    // is hidden and cannot be picked.
    void setLineNum(int index);
    bool holdsLine() const;

    void showTargetLang();
    void showNativeLang();
    void incorrectSelection();
    void resetColor();

    QString text() const;
    void setText(const QString &html);

signals:
    void controlsChanged();
    void lineNumChanged();
    void clicked();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setColor(uint color);

    int m_lineNum = NO_LINE;
};

// A framed line of fitted text over top_line_display; takes no touch.
class TopLineDisplay : public LineDisplay
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    using LineDisplay::LineDisplay;

    QString text() const;
    void setText(const QString &html);
};

} // namespace parolino
