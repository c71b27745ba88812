#pragma once

#include "widgets/sizetexttocontainerutil.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QTextDocument>
#include <optional>

namespace parolino {

// A rich-text flow composed into a fixed box, its font size fitted to the box
// after every change. Takes simple HTML, gives back plain text, and announces
// every change of its flow with textChanged ("Text Changed"), sent
// synchronously as the setter's last step.
//
// The box is the item's size at its first render and never changes; only the
// flow held at that moment is centred.
class ScaleTextArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Writes from QML are guarded: a failed fit is reported, never thrown into QML.
    Q_PROPERTY(QString text READ text WRITE writeText NOTIFY textChanged)
    Q_PROPERTY(QString htmlText READ htmlText NOTIFY textChanged)
    Q_PROPERTY(uint color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY textChanged)
    Q_PROPERTY(bool rendered READ rendered NOTIFY renderedChanged)

public:
    static inline const QString ON_TEXT_CHANGED = QStringLiteral("Text Changed");
    // The stored colour that stands for none.
    static constexpr uint NO_COLOR = 1;

    // The text container: binds the current flow to the drawing surface with
    // a fixed composition box. Exists from the first render on.
    class Controller;
    Controller *controller = nullptr;

    explicit ScaleTextArea(QQuickItem *parent = nullptr);
    ~ScaleTextArea() override;

    QTextDocument *textFlow() const { return m_textFlow; }
    // Takes the flow as it is (no import, no colour); takes ownership of a
    // flow that has no parent. Throws GameError when fitting fails.
    void setTextFlow(QTextDocument *flow);

    QString text() const;
    // Imports simple HTML into a new flow. Throws GameError when fitting
    // fails; "Text Changed" is then not sent.
    void setText(const QString &html);
    QString htmlText() const;

    uint color() const { return m_color; }
    void setColor(uint color);

    // The first-render set-up; runs once, just before the area's first frame.
    void onAddedToStage();
    void registerTextFlow();
    void discardTextFlow();

    bool rendered() const { return controller != nullptr; }
    QSizeF compositionSize() const;
    // The drawing surface the flow is drawn on (null before the first render).
    QQuickItem *surface() const { return m_surface; }
    // Font size of the flow's first character.
    double fontSize() const;
    // The colour set on the flow as a whole, if any.
    std::optional<QRgb> flowColor() const;
    static std::optional<QRgb> flowColor(const QTextDocument *flow);

signals:
    void textChanged();
    void colorChanged();
    void renderedChanged();

protected:
    void flowOperationEndHandler();
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    void writeText(const QString &html);
    void replaceFlow(QTextDocument *flow);

    QPointer<QTextDocument> m_textFlow;
    QQuickItem *m_surface = nullptr;
    uint m_color = NO_COLOR;
};

} // namespace parolino
