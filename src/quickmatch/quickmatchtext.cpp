/*
 * Turns story text into what the screen shows, by replacing underscores with spaces and removing
 * certain font tags.
 */
#include "quickmatch/quickmatchtext.h"

namespace parolino {

namespace {
const QString kBlueOpener = QStringLiteral("<font color='#0000aa'>");
const QString kPurpleOpener = QStringLiteral("<font color='#333399'>");
const QString kCloser = QStringLiteral("</font>");
} // namespace

QString QuickmatchText::spaced(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('_'), QLatin1Char(' '));
    return result;
}

QString QuickmatchText::native(const QString &text)
{
    // Spacing first does not hide the tags from remove, since none of them contains an underscore.
    return spaced(text).remove(kBlueOpener).remove(kPurpleOpener).remove(kCloser);
}

QString QuickmatchText::target(const QString &text)
{
    // Unlike native, this leaves the purple opener in.
    return spaced(text).remove(kBlueOpener).remove(kCloser);
}

QString QuickmatchText::centred(const QString &html)
{
    return QStringLiteral("<p align=\"center\">") + html + QStringLiteral("</p>");
}

} // namespace parolino
