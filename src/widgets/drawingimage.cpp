#include "widgets/drawingimage.h"
#include "widgets/drawingcatalog.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGImageNode>
#include <atomic>
#include <cmath>

Q_LOGGING_CATEGORY(lcFrames, "parolino.frames", QtWarningMsg)

namespace parolino {

namespace {
std::atomic<int> pendingDrawings{0};
} // namespace

DrawingImage::DrawingImage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

DrawingImage::~DrawingImage()
{
    setJob(nullptr);
}

void DrawingImage::setFolder(const QString &folder)
{
    setDrawing(folder, m_name);
}

void DrawingImage::setName(const QString &name)
{
    setDrawing(m_folder, name);
}

void DrawingImage::setDrawing(const QString &folder, const QString &name)
{
    if (folder == m_folder && name == m_name)
        return;
    m_folder = folder;
    m_name = name;
    m_resource = m_name.isEmpty() ? QString() : DrawingCatalog::resource(m_folder, m_name);
    polish();
    emit drawingChanged();
}

QSize DrawingImage::wantedPixels() const
{
    // The size on screen, through every scale of the items above it (a
    // screen laid out at the design size and scaled to the window).
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF shown = mapRectToScene(QRectF(0, 0, width(), height())).size();
    return QSize(int(std::ceil(shown.width() * ratio)), int(std::ceil(shown.height() * ratio)));
}

int DrawingImage::pending()
{
    return pendingDrawings.load();
}

void DrawingImage::setJob(DrawingRasterizer::JobPtr job)
{
    if (bool(job) != bool(m_job))
        pendingDrawings += job ? 1 : -1;
    m_job = std::move(job);
}

void DrawingImage::setShown(const QString &resource, QSize pixels)
{
    m_shownResource = resource;
    if (pixels == m_shownPixels)
        return;
    m_shownPixels = pixels;
    // Also called on the render thread, while the item's thread waits.
    QMetaObject::invokeMethod(this, &DrawingImage::shownPixelsChanged, Qt::QueuedConnection);
}

void DrawingImage::updatePolish()
{
    const QSize wanted = wantedPixels();
    if (!window() || !isVisible() || m_resource.isEmpty() || wanted.isEmpty())
        return;
    const bool shown = !m_job && m_shownResource == m_resource && m_shownPixels == wanted;
    const bool asked = m_job && m_jobResource == m_resource && m_jobPixels == wanted;
    if (shown || asked)
        return;
    m_jobResource = m_resource;
    m_jobPixels = wanted;
    setJob(DrawingRasterizer::instance().request(m_resource, wanted));
    update();
}

QSGNode *DrawingImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (!isVisible()) {
        // A hidden drawing gives its pixels back; showing it again asks anew.
        setJob(nullptr);
        setShown({}, {});
        delete node;
        return nullptr;
    }
    if (m_job) {
        const QImage &image = m_job->wait();
        if (image.isNull()) {
            qWarning("drawing %s could not be drawn", qPrintable(m_jobResource));
            delete node;
            node = nullptr;
        } else {
            if (!node) {
                node = window()->createImageNode();
                node->setFiltering(QSGTexture::Linear);
                node->setOwnsTexture(true);
            }
            node->setTexture(window()->createTextureFromImage(image));
            node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
        }
        setShown(m_jobResource, m_jobPixels);
        setJob(nullptr);
    }
    if (node)
        node->setRect(boundingRect());
    return node;
}

void DrawingImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void DrawingImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // Another window's scene graph holds none of this item's textures.
        setShown({}, {});
        logDrawingFrames(value.window);
        // A new window size rescales the screens laid out at the design size;
        // look again once the layouts have followed it.
        disconnect(m_windowResized);
        disconnect(m_windowResizedV);
        if (value.window) {
            m_windowResized = connect(value.window, &QWindow::widthChanged, this, [this] { polish(); },
                                      Qt::QueuedConnection);
            m_windowResizedV = connect(value.window, &QWindow::heightChanged, this, [this] { polish(); },
                                       Qt::QueuedConnection);
        }
    }
    if (change == ItemVisibleHasChanged && !value.boolValue)
        update();
    else if (change == ItemVisibleHasChanged || change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void DrawingImage::releaseResources()
{
    // The scene graph let go of the node and its texture.
    setShown({}, {});
    polish();
}

void logDrawingFrames(QQuickWindow *window)
{
    static const char *const logged = "parolinoFramesLogged";
    if (!window || !lcFrames().isInfoEnabled() || window->property(logged).toBool())
        return;
    window->setProperty(logged, true);
    auto frames = std::make_shared<std::atomic<int>>(0);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames] {
        const int frame = ++*frames;
        if (const int waiting = DrawingImage::pending())
            qCInfo(lcFrames, "frame %d incomplete: %d drawings pending", frame, waiting);
        else
            qCInfo(lcFrames, "frame %d complete", frame);
    }, Qt::DirectConnection);
}

} // namespace parolino
