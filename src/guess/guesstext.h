#pragma once

#include <QString>

namespace parolino {

// The two forms in which the Guess the Next Line screen shows a story text.
struct GuessText {
    // Word joiners shown as spaces; markup kept, to be rendered.
    static QString spaced(const QString &text);
    // Spaced, with the colour spans taken out.
    static QString cleaned(const QString &text);
    // The text as one centred paragraph; an empty text stays empty.
    static QString centred(const QString &html);
};

} // namespace parolino
