#pragma once

#include <QString>

namespace parolino {

// The forms in which the game screens show a story text.
struct LineText {
    // Word joiners shown as spaces, nothing else changed.
    static QString spaced(const QString &text);
    // Spaced, and the colour spans removed.
    static QString cleaned(const QString &text);
    // The text as one centred paragraph; an empty text stays empty.
    static QString centred(const QString &html);
};

} // namespace parolino
