#include "widgets/abstracthint.h"
#include "app/parolinoview.h"

#include <QMouseEvent>

namespace parolino {

AbstractHint::AbstractHint(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Dispatched virtually, so a subclass's override runs.
    connect(this, &AbstractHint::creationComplete, this, [this] { onCreationComplete(); });
}

void AbstractHint::componentComplete()
{
    QQuickItem::componentComplete();
    emit creationComplete();
}

void AbstractHint::onCreationComplete()
{
    images = QList<QQuickItem *>(4, nullptr);
}

void AbstractHint::setLevel(int level)
{
    for (QQuickItem *image : std::as_const(images))
        if (image)
            image->setVisible(false);
    if (level >= 0 && level < images.size() && images[level])
        images[level]->setVisible(true);
}

void AbstractHint::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AbstractHint::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (contains(event->position()) && ParolinoView::acceptsInput(this))
        emit clicked();
}

ImageHint::ImageHint(QQuickItem *parent) : AbstractHint(parent)
{
    connect(this, &AbstractHint::creationComplete, this, [this] { onCreationComplete(); });
}

void ImageHint::onCreationComplete()
{
    AbstractHint::onCreationComplete();
    images[EMPTY] = image0;
    images[ONE_ROUND_PASSED] = image1;
    images[TWO_ROUND_PASSED] = image2;
    images[READY_TO_USE] = image3;
}

void TranslateHint::setLevel(int level)
{
    AbstractHint::setLevel(level);
}

void NextLineHint::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

} // namespace parolino
