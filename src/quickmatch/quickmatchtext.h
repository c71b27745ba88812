#pragma once

#include <QString>

namespace parolino {

// The text forms the Quickmatch screens show.
struct QuickmatchText {
    // Word joiners shown as spaces, nothing else changed (change-line rows).
    static QString spaced(const QString &text);
    // Spaced, with every colour span removed (native texts).
    static QString native(const QString &text);
    // Spaced, with the "#0000aa" opener and every closer removed (target texts).
    static QString target(const QString &text);
    // The text as one centred paragraph: a fitted text area centres only the
    // text it holds when first drawn.
    static QString centred(const QString &html);
};

} // namespace parolino
