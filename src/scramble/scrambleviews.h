#pragma once

#include "app/parolinoview.h"

namespace parolino {

// The Scramble screens; each holds one game component.
class ScrambleAbstractView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT
    // The name the screen was pushed by (the two-player title is the base's).
    Q_PROPERTY(QString viewName MEMBER viewName CONSTANT)

public:
    static inline const QString TITLE = QStringLiteral("ScrambleAbstractView");
    explicit ScrambleAbstractView(QQuickItem *parent = nullptr);

    QString viewName;
};

class ScrambleSinglePlayerView : public ScrambleAbstractView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScrambleSinglePlayerView(QQuickItem *parent = nullptr);
};

// Keeps the base's title.
class ScrambleMultiPlayerView : public ScrambleAbstractView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScrambleMultiPlayerView(QQuickItem *parent = nullptr);
};

} // namespace parolino
