#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <future>
#include <memory>

namespace parolino {

// Draws an SVG document into a premultiplied ARGB image of the given size,
// stretched to fill it. Large pictures are drawn in horizontal bands, each on
// a thread of `pool`, the calling thread drawing the last band and waiting
// for the others (no pool: one band).
QImage rasterizeSvg(const QByteArray &svg, QSize pixels, QThreadPool *pool = nullptr);

// Rasterized drawings on disk, one file per drawing and pixel size. A file
// holds the pixels with the size and the digest of the SVG it was drawn from;
// a file of another SVG, of another size or that fails its checks is a miss.
// Beyond `maxBytes` in all, the files read or written longest ago go.
class DrawingDiskCache
{
public:
    static constexpr qint64 kDefaultMaxBytes = 64 * 1024 * 1024;

    explicit DrawingDiskCache(QString folder, qint64 maxBytes = kDefaultMaxBytes);

    const QString &folder() const { return m_folder; }
    QString fileFor(const QString &resource, QSize pixels) const;

    // A null image when nothing valid is stored.
    QImage load(const QString &resource, const QByteArray &svgDigest, QSize pixels) const;
    // Replaces the file atomically; false when it cannot be written.
    bool store(const QString &resource, const QByteArray &svgDigest, const QImage &image) const;

    static QByteArray digest(const QByteArray &svg);

private:
    void prune() const;

    QString m_folder;
    qint64 m_maxBytes;
};

// Rasterizes the game's drawings on a pool of threads, once per drawing and
// pixel size while some user waits for it, and keeps them on disk when a
// folder is set. Every call but the workers' own is made on one thread.
class DrawingRasterizer
{
public:
    // A drawing being drawn or ready; wait() blocks until it is.
    class Job
    {
    public:
        const QImage &wait() const { return m_future.get(); }
        bool ready() const;

    private:
        friend class DrawingRasterizer;
        std::promise<QImage> m_promise;
        std::shared_future<QImage> m_future = m_promise.get_future().share();
    };
    using JobPtr = std::shared_ptr<Job>;

    static DrawingRasterizer &instance();

    // Starts drawing `resource` (a Qt resource or file path of an SVG) at
    // that pixel size, unless a job for it is under way or ready. A missing
    // or unreadable SVG gives a null image.
    JobPtr request(const QString &resource, QSize pixels);

    // Rasterized drawings are read from and written to this folder; empty:
    // no disk cache.
    void setDiskCacheFolder(const QString &folder);
    QString diskCacheFolder() const;

    // Waits for every worker, disk writes included.
    void waitForDone();

    // Jobs started so far.
    int jobsStarted() const;

    DrawingRasterizer();
    ~DrawingRasterizer();

private:
    void run(const QString &resource, QSize pixels, const JobPtr &job);

    QThreadPool m_pool;
    QThreadPool m_bandPool;
    mutable QMutex m_mutex;
    QHash<QString, std::weak_ptr<Job>> m_jobs;
    std::shared_ptr<const DrawingDiskCache> m_disk;
    int m_jobsStarted = 0;
};

} // namespace parolino
