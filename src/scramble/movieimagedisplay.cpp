#include "scramble/movieimagedisplay.h"
#include "core/gameerror.h"
#include "glossary/plutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace parolino {

MovieImageDisplay::MovieImageDisplay(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setState(MOVIE);
    connect(this, &QQuickItem::stateChanged, this, [this] { guard([this] { onStateChangeComplete(); }); });
}

void MovieImageDisplay::componentComplete()
{
    QQuickItem::componentComplete();
    setSource(m_source);
}

void MovieImageDisplay::setSource(const QString &path)
{
    m_source = path;
    if (image) {
        // Media paths lie beside the application; a missing picture shows
        // nothing and says nothing.
        const QString file =
            path.isEmpty() ? QString() : QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(path));
        image->setProperty("source", !file.isEmpty() && QFileInfo::exists(file) ? QUrl::fromLocalFile(file) : QUrl());
    }
    emit sourceChanged();
}

void MovieImageDisplay::onStateChangeComplete()
{
    if (state() == GLOSS) {
        PLUtils::output = textArea;
        if (!toGlossOnStateChangedComplete.isNull()) {
            PLUtils::glossWordsFromString(toGlossOnStateChangedComplete);
            toGlossOnStateChangedComplete = QString();
        }
    } else {
        toGlossOnStateChangedComplete = QString();
    }
}

} // namespace parolino
