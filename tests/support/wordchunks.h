#pragma once

#include <QString>
#include <QStringList>

namespace parolino::test {

// The word chunks that the Scramble screens make of a text: one pass turns
// each pair of spaces into one, line breaks become spaces, then the text is
// split at single spaces. Blank chunks stay.
inline QStringList wordChunks(QString text)
{
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.split(QLatin1Char(' '));
}

// The same chunks without the blank ones.
inline QStringList filledChunks(const QString &text)
{
    QStringList chunks = wordChunks(text);
    chunks.removeAll(QString());
    return chunks;
}

} // namespace parolino::test
