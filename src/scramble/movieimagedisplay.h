#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

// The scene picture of a Scramble line inside its frame. "Movie" shows the
// frame and the picture; "Gloss" adds a text area for the glossary's output.
class MovieImageDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *image MEMBER image NOTIFY controlsChanged)
    Q_PROPERTY(parolino::ScaleTextArea *textArea MEMBER textArea NOTIFY controlsChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    static inline const QString MOVIE = QStringLiteral("Movie");
    static inline const QString GLOSS = QStringLiteral("Gloss");

    explicit MovieImageDisplay(QQuickItem *parent = nullptr);

    QQuickItem *image = nullptr;
    ScaleTextArea *textArea = nullptr;
    QString toGlossOnStateChangedComplete;

    // A path beside the application, or the empty text for no picture.
    QString source() const { return m_source; }
    void setSource(const QString &path);

signals:
    void controlsChanged();
    void sourceChanged();

protected:
    void componentComplete() override;
    void onStateChangeComplete();

private:
    QString m_source;
};

} // namespace parolino
