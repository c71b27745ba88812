#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

class Parolino;

// The gloss panel: in "TextGloss" a word chunk over its English gloss, in
// "ImageGloss" a gloss picture with a label. Takes no touch. Every control
// exists from creation on; a state only shows or hides its own.
class GlossArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *topLabel MEMBER topLabel NOTIFY controlsChanged)
    Q_PROPERTY(QQuickItem *bottomLabel MEMBER bottomLabel NOTIFY controlsChanged)
    Q_PROPERTY(QQuickItem *imageArea MEMBER imageArea NOTIFY controlsChanged)
    Q_PROPERTY(parolino::ScaleTextArea *imageLabel MEMBER imageLabel NOTIFY controlsChanged)
    Q_PROPERTY(QString topText READ topText WRITE setTopText NOTIFY textsChanged)
    Q_PROPERTY(QString bottomText READ bottomText WRITE setBottomText NOTIFY textsChanged)
    Q_PROPERTY(QString imageLabelText READ imageLabelText WRITE setImageLabelText NOTIFY textsChanged)

public:
    static inline const QString TEXT_GLOSS = QStringLiteral("TextGloss");
    static inline const QString IMAGE_GLOSS = QStringLiteral("ImageGloss");

    explicit GlossArea(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    QQuickItem *topLabel = nullptr;
    QQuickItem *bottomLabel = nullptr;
    QQuickItem *imageArea = nullptr;
    ScaleTextArea *imageLabel = nullptr;

    QString topText() const;
    // Sets the label's text, sizes its font and fades in its white shadow.
    void setTopText(const QString &text);
    QString bottomText() const;
    void setBottomText(const QString &text);
    QString imageLabelText() const;
    void setImageLabelText(const QString &text);

    // Sizes a label's font from its text and the screen width. A text that
    // would get no size (the empty text) keeps the label's last size.
    Q_INVOKABLE void adjustFontSize(QQuickItem *label);
    // The size for a text of `length` UTF-16 units on a screen `screenWidth` wide.
    static int fontSizeFor(qsizetype length, int screenWidth);

    Q_INVOKABLE void reset() {}

signals:
    void controlsChanged();
    void textsChanged();

protected:
    void componentComplete() override;
    virtual void onCreationComplete();
};

} // namespace parolino
