#include "reference/referencetext.h"

namespace parolino {

QString ReferenceText::spaced(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('_'), QLatin1Char(' '));
    return result;
}

QString ReferenceText::cleaned(const QString &text)
{
    QString result = spaced(text);
    result.remove(QStringLiteral("<font color='#0000aa'>"));
    result.remove(QStringLiteral("<font color='#333399'>"));
    result.remove(QStringLiteral("</font>"));
    return result;
}

} // namespace parolino
