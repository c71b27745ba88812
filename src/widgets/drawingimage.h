#pragma once

#include "widgets/drawingraster.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace parolino {

// The picture of a catalogued drawing, rasterized once at the pixel size at
// which it is shown. The drawing is asked for when a frame is about to be
// drawn, so that every drawing of that frame is rasterized at the same time on
// the rasterizer's threads and at its final size; the frame then waits for
// them, and shows every drawing whole.
class DrawingImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY drawingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY drawingChanged)
    // Pixel size of the picture on screen; empty until the first is shown.
    Q_PROPERTY(QSize shownPixels READ shownPixels NOTIFY shownPixelsChanged)

public:
    explicit DrawingImage(QQuickItem *parent = nullptr);
    ~DrawingImage() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QSize shownPixels() const { return m_shownPixels; }

    // The pixel size the item asks for at its size and the window's pixel ratio.
    QSize wantedPixels() const;

    // Drawings asked for and not yet on screen, over every window.
    static int pending();

signals:
    void drawingChanged();
    void shownPixelsChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void releaseResources() override;

private:
    void setDrawing(const QString &folder, const QString &name);
    void setJob(DrawingRasterizer::JobPtr job);
    void setShown(const QString &resource, QSize pixels);

    QString m_folder = QStringLiteral("img");
    QString m_name;
    QString m_resource;
    QSize m_wanted;
    QSize m_shownPixels;
    QString m_shownResource;
    QString m_jobResource;
    DrawingRasterizer::JobPtr m_job;
    QSize m_jobPixels;
    bool m_textureChanged = false;
    QMetaObject::Connection m_windowResized;
    QMetaObject::Connection m_windowResizedV;
};

// Logs, under the category "parolino.frames", each frame the window shows
// and whether every drawing of it was whole. A window is set up so when its
// first drawing enters it, before its first frame; more calls do nothing.
void logDrawingFrames(QQuickWindow *window);

} // namespace parolino
