#include "widgets/linetext.h"

#include <QStringList>

namespace parolino {

QString LineText::spaced(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString LineText::cleaned(const QString &text)
{
    static const QStringList spans = {QStringLiteral("<font color='#0000aa'>"),
                                      QStringLiteral("<font color='#333399'>"), QStringLiteral("</font>")};
    QString result = spaced(text);
    for (const QString &span : spans)
        result.remove(span);
    return result;
}

QString LineText::centred(const QString &html)
{
    if (html.isEmpty())
        return html;
    return QStringLiteral("<p align=\"center\">") + html + QStringLiteral("</p>");
}

} // namespace parolino
