#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>
#include <optional>

namespace parolino {

// The pause menus' button that shows the current line number. A press
// anywhere on it (its children take none) sends pressed().
class LineNumButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *lineNumLabel MEMBER lineNumLabel WRITE setLineNumLabel NOTIFY controlsChanged)
    Q_PROPERTY(int lineNum READ lineNum WRITE setLineNum NOTIFY lineNumChanged)

public:
    explicit LineNumButton(QQuickItem *parent = nullptr);

    ScaleTextArea *lineNumLabel = nullptr;
    int _lineNum = 0;

    // The label's text read as a decimal number, cut to a whole number; 0
    // when it is not a number.
    int lineNum() const;
    // Shown at once, or as soon as the label is there.
    void setLineNum(int n);
    void setLineNumLabel(ScaleTextArea *label);

    // What reading a label's text as a line number gives.
    static int parseLineNum(const QString &text);

signals:
    void controlsChanged();
    void lineNumChanged();
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showLineNum(int n);

    std::optional<int> m_pendingLineNum;
};

} // namespace parolino
