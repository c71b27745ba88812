#include "stories/storyformat.h"

#include <QSet>

namespace parolino {

QVariant MovieLine::at(int index) const
{
    switch (index) {
    case 0: return nativeText;
    case 1: return targetText;
    case 2: return validScene;
    case 3: return imageOverride ? QVariant(*imageOverride) : QVariant();
    default: return {};
    }
}

namespace {

QList<QByteArray> records(const QByteArray &data)
{
    QList<QByteArray> rows = data.split('\n');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// A text field. A backslash followed by "n" is a line feed, the only escape;
// any other backslash is refused so that the form stays unambiguous.
QString decodeText(const QByteArray &field, const QString &where, QStringList &errors)
{
    QString text = QString::fromUtf8(field);
    for (qsizetype at = text.indexOf(QLatin1Char('\\')); at >= 0; at = text.indexOf(QLatin1Char('\\'), at + 1)) {
        if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('n')) {
            text.replace(at, 2, QLatin1Char('\n'));
        } else {
            errors << where + QStringLiteral("a backslash must begin \"\\n\"");
            break;
        }
    }
    return text;
}

} // namespace

ParseResult parseStory(const QByteArray &data)
{
    ParseResult result;
    const QList<QByteArray> rows = records(data);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (rows[i].isEmpty()) {
            if (i == 0 || i == rows.size() - 1)
                result.errors << where + QStringLiteral("empty position at the edge of the story");
            result.lines.append(MovieLine{});
            continue;
        }
        const QList<QByteArray> cols = rows[i].split('\t');
        if (cols.size() != 4) {
            result.errors << where + QStringLiteral("expected 4 tab-separated columns, found %1").arg(cols.size());
            continue;
        }
        MovieLine line;
        line.nativeText = decodeText(cols[0], where, result.errors);
        line.targetText = decodeText(cols[1], where, result.errors);
        if (line.nativeText.isEmpty() || line.targetText.isEmpty())
            result.errors << where + QStringLiteral("empty text");
        if (line.nativeText.contains(QChar::ReplacementCharacter) || line.targetText.contains(QChar::ReplacementCharacter))
            result.errors << where + QStringLiteral("not valid UTF-8");
        if (cols[2] == "0" || cols[2] == "1")
            line.validScene = cols[2] == "1";
        else
            result.errors << where + QStringLiteral("valid-scene flag must be 0 or 1");
        if (!cols[3].isEmpty()) {
            bool ok = false;
            const int value = cols[3].toInt(&ok);
            if (ok)
                line.imageOverride = value;
            else
                result.errors << where + QStringLiteral("image override must be a number or empty");
        }
        result.lines.append(line);
    }
    return result;
}

GlossParseResult parseGloss(const QByteArray &data)
{
    GlossParseResult result;
    QSet<QString> seen;
    const QList<QByteArray> rows = records(data);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        const QList<QByteArray> cols = rows[i].split('\t');
        if (cols.size() != 2) {
            result.errors << where + QStringLiteral("expected key TAB value");
            continue;
        }
        const QString key = QString::fromUtf8(cols[0]);
        const QString value = QString::fromUtf8(cols[1]);
        if (value.isEmpty())
            result.errors << where + QStringLiteral("empty value");
        if (seen.contains(key))
            result.errors << where + QStringLiteral("duplicate key \"%1\"").arg(key);
        seen.insert(key);
        result.entries.append({key, value});
    }
    return result;
}

} // namespace parolino
