#include "widgets/drawingraster.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThread>
#include <cstring>

namespace parolino {

namespace {

// Below this many pixels a band costs more in parsing than it saves.
constexpr qint64 kPixelsPerBand = 128 * 1024;
constexpr int kThreadExpiryMs = 250;

void drawBand(const QByteArray &svg, QImage &target, int top, int rows)
{
    QImage band(target.bits() + qsizetype(top) * target.bytesPerLine(), target.width(), rows,
                target.bytesPerLine(), target.format());
    band.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&band);
    renderer.render(&painter, QRectF(0, -top, target.width(), target.height()));
}

} // namespace

QImage rasterizeSvg(const QByteArray &svg, QSize pixels, QThreadPool *pool)
{
    if (svg.isEmpty() || pixels.isEmpty() || !QSvgRenderer(svg).isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const qint64 area = qint64(pixels.width()) * pixels.height();
    const int bands = pool ? int(qBound(qint64(1), area / kPixelsPerBand, qint64(QThread::idealThreadCount()))) : 1;
    const int rows = (pixels.height() + bands - 1) / bands;
    // Shared with the bands, so that it outlives the last one's release.
    const auto done = std::make_shared<QSemaphore>();
    int top = 0;
    int others = 0;
    for (; others < bands - 1 && top + rows < pixels.height(); ++others, top += rows)
        pool->start([&svg, &image, done, top, rows] {
            drawBand(svg, image, top, rows);
            done->release();
        });
    drawBand(svg, image, top, pixels.height() - top);
    done->acquire(others);
    return image;
}

// File layout: a header, then the pixels row by row.
namespace {
constexpr quint32 kMagic = 0x57524450; // "PDRW"
constexpr quint32 kVersion = 1;
constexpr int kDigestSize = 20;        // SHA-1

struct Header {
    quint32 magic;
    quint32 version;
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    char digest[kDigestSize];
    quint64 checksum;
};

quint64 checksum(const uchar *data, qsizetype size)
{
    // FNV-1a over 64-bit words: cheap next to reading the file.
    quint64 h = 14695981039346656037ull;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    for (; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}
} // namespace

DrawingDiskCache::DrawingDiskCache(QString folder, qint64 maxBytes) : m_folder(std::move(folder)), m_maxBytes(maxBytes)
{
}

QByteArray DrawingDiskCache::digest(const QByteArray &svg)
{
    return QCryptographicHash::hash(svg, QCryptographicHash::Sha1);
}

QString DrawingDiskCache::fileFor(const QString &resource, QSize pixels) const
{
    QString name = resource;
    if (name.startsWith(QLatin1Char(':')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1String(".svg")))
        name.chop(4);
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return m_folder + QLatin1Char('/') + name + QStringLiteral("-%1x%2.argb").arg(pixels.width()).arg(pixels.height());
}

QImage DrawingDiskCache::load(const QString &resource, const QByteArray &svgDigest, QSize pixels) const
{
    QFile file(fileFor(resource, pixels));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Header h;
    if (file.read(reinterpret_cast<char *>(&h), sizeof h) != sizeof h || h.magic != kMagic || h.version != kVersion
        || h.width != pixels.width() || h.height != pixels.height()
        || h.format != QImage::Format_ARGB32_Premultiplied || svgDigest.size() != kDigestSize
        || std::memcmp(h.digest, svgDigest.constData(), kDigestSize) != 0)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || h.bytesPerLine != image.bytesPerLine()
        || file.size() != qint64(sizeof h) + image.sizeInBytes())
        return {};
    if (file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()
        || checksum(image.constBits(), image.sizeInBytes()) != h.checksum)
        return {};
    // The modification time tells which files were used last.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

bool DrawingDiskCache::store(const QString &resource, const QByteArray &svgDigest, const QImage &image) const
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || svgDigest.size() != kDigestSize
        || !QDir().mkpath(m_folder))
        return false;
    Header h{kMagic, kVersion, image.width(), image.height(), int(image.bytesPerLine()), int(image.format()), {},
             checksum(image.constBits(), image.sizeInBytes())};
    std::memcpy(h.digest, svgDigest.constData(), kDigestSize);
    QSaveFile file(fileFor(resource, image.size()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char *>(&h), sizeof h);
    file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    if (!file.commit())
        return false;
    prune();
    return true;
}

void DrawingDiskCache::prune() const
{
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.argb")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &file : files) {
        total += file.size();
        if (total > m_maxBytes)
            QFile::remove(file.filePath());
    }
}

bool DrawingRasterizer::Job::ready() const
{
    return m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

DrawingRasterizer &DrawingRasterizer::instance()
{
    static DrawingRasterizer rasterizer;
    // Workers hold per-thread font caches: they end with the application.
    static const bool stopsWithTheApplication = [] {
        qAddPostRoutine([] { rasterizer.waitForDone(); });
        return true;
    }();
    Q_UNUSED(stopsWithTheApplication);
    return rasterizer;
}

DrawingRasterizer::DrawingRasterizer()
{
    // Drawings come in bursts (a screen at a time): threads that a burst
    // started leave soon after it, with the font caches they built.
    for (QThreadPool *pool : {&m_pool, &m_bandPool}) {
        pool->setMaxThreadCount(QThread::idealThreadCount());
        pool->setExpiryTimeout(kThreadExpiryMs);
    }
}

DrawingRasterizer::~DrawingRasterizer()
{
    waitForDone();
}

void DrawingRasterizer::setDiskCacheFolder(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    m_disk = folder.isEmpty() ? nullptr : std::make_shared<const DrawingDiskCache>(folder);
}

QString DrawingRasterizer::diskCacheFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_disk ? m_disk->folder() : QString();
}

void DrawingRasterizer::waitForDone()
{
    m_pool.waitForDone();
    m_bandPool.waitForDone();
}

int DrawingRasterizer::jobsStarted() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobsStarted;
}

DrawingRasterizer::JobPtr DrawingRasterizer::request(const QString &resource, QSize pixels)
{
    const QString key = resource + QStringLiteral("@%1x%2").arg(pixels.width()).arg(pixels.height());
    QMutexLocker lock(&m_mutex);
    if (JobPtr job = m_jobs.value(key).lock())
        return job;
    // Jobs nobody holds any more leave the table as new ones come.
    for (auto it = m_jobs.begin(); it != m_jobs.end();)
        it = it->expired() ? m_jobs.erase(it) : std::next(it);
    auto job = std::make_shared<Job>();
    m_jobs.insert(key, job);
    ++m_jobsStarted;
    m_pool.start([this, resource, pixels, job] { run(resource, pixels, job); });
    return job;
}

void DrawingRasterizer::run(const QString &resource, QSize pixels, const JobPtr &job)
{
    QByteArray svg;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        svg = file.readAll();
    std::shared_ptr<const DrawingDiskCache> disk;
    {
        QMutexLocker lock(&m_mutex);
        disk = m_disk;
    }
    const QByteArray digest = disk && !svg.isEmpty() ? DrawingDiskCache::digest(svg) : QByteArray();
    if (disk && !digest.isEmpty()) {
        QImage stored = disk->load(resource, digest, pixels);
        if (!stored.isNull()) {
            job->m_promise.set_value(std::move(stored));
            return;
        }
    }
    const QImage image = rasterizeSvg(svg, pixels, &m_bandPool);
    job->m_promise.set_value(image);
    if (disk && !image.isNull())
        disk->store(resource, digest, image);
}

} // namespace parolino
