#include "widgets/imagedisplay.h"

namespace parolino {

ImageDisplay::ImageDisplay(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &ImageDisplay::sourceChanged, this, &ImageDisplay::carrySource);
    connect(this, &ImageDisplay::imageChanged, this, &ImageDisplay::carrySource);
}

void ImageDisplay::setImage(QQuickItem *image)
{
    if (image == m_image)
        return;
    m_image = image;
    emit imageChanged();
}

void ImageDisplay::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void ImageDisplay::carrySource()
{
    if (m_image)
        m_image->setProperty("source", m_source);
}

} // namespace parolino
