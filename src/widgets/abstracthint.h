#pragma once

#include <QList>
#include <QQuickItem>

namespace parolino {

// A hint button: four images, one per hint level, of which setLevel shows
// exactly one. A tap anywhere on it sends clicked(), at every level.
class AbstractHint : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")

public:
    enum Level { EMPTY = 0, ONE_ROUND_PASSED = 1, TWO_ROUND_PASSED = 2, READY_TO_USE = 3 };
    Q_ENUM(Level)

    explicit AbstractHint(QQuickItem *parent = nullptr);

    // Indexed by level; made with four empty slots when creation completes.
    QList<QQuickItem *> images;

    Q_INVOKABLE virtual void setLevel(int level);

signals:
    void creationComplete();
    void clicked();

protected:
    virtual void onCreationComplete();
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A hint whose four images are its children image0..image3, one per level.
// Its creation handling is subscribed a second time by its constructor, so it
// runs twice; each run gives the same slots.
class ImageHint : public AbstractHint
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    Q_PROPERTY(QQuickItem *image0 MEMBER image0 NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem *image1 MEMBER image1 NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem *image2 MEMBER image2 NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem *image3 MEMBER image3 NOTIFY imagesChanged)

public:
    explicit ImageHint(QQuickItem *parent = nullptr);

    QQuickItem *image0 = nullptr;
    QQuickItem *image1 = nullptr;
    QQuickItem *image2 = nullptr;
    QQuickItem *image3 = nullptr;

signals:
    void imagesChanged();

protected:
    void onCreationComplete() override;
};

// The translation hint.
class TranslateHint : public ImageHint
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ImageHint::ImageHint;
    void setLevel(int level) override;
};

// The next-line hint. `available`: the line it would show exists; set by
// the game, the layout dims the button while it is false.
class NextLineHint : public ImageHint
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    using ImageHint::ImageHint;

    bool available() const { return m_available; }
    void setAvailable(bool available);

signals:
    void availableChanged();

private:
    bool m_available = false;
};

} // namespace parolino
