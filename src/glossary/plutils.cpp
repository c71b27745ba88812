#include "glossary/plutils.h"
#include "core/gameerror.h"
#include "platform/services.h"

#include <QRandomGenerator>
#include <algorithm>
#include <QVariant>

namespace parolino {

bool PLUtils::isLatinLetterClass(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ' || u == '\'')
        return true;
    switch (u) {
    case u'á': case u'Á': case u'ä': case u'Ä': case u'é': case u'É': case u'í': case u'Í':
    case u'ï': case u'Ï': case u'ó': case u'Ó': case u'ö': case u'Ö': case u'ú': case u'Ú':
    case u'ü': case u'Ü': case u'ñ': case u'Ñ': case u'ß': case u'Ë':
        return true;
    default:
        return false;
    }
}

bool PLUtils::isNonLatinPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x21 && u <= 0x2E) || u == ':' || u == ';' || u == '?' || u == '~';
}

QString PLUtils::stripExtraChars(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (!isLatinLetterClass(c))
            c = QLatin1Char(' ');
    return out;
}

QString PLUtils::stripExtraCharsNonLatin(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (isNonLatinPunctuation(c))
            c = QLatin1Char(' ');
    return out;
}

QString PLUtils::stripToWord(const QString &text)
{
    return stripExtraChars(text).remove(QLatin1Char(' '));
}

QString PLUtils::stripToWordNonLatin(const QString &text)
{
    return stripExtraCharsNonLatin(text).remove(QLatin1Char(' '));
}

double PLUtils::nextRandom()
{
    const double r = random ? random->next() : QRandomGenerator::global()->generateDouble();
    return (r >= 0.0 && r < 1.0) ? r : 0.0;
}

int PLUtils::drawLine(int count, const std::function<bool(int)> &allowed, int &drawsLeft)
{
    int lowest = -1;
    for (int line = count - 1; line >= 0; --line)
        if (allowed(line))
            lowest = line;
    if (lowest < 0)
        return -1;
    while (drawsLeft > 0) {
        --drawsLeft;
        const int line = std::clamp(int(std::floor(nextRandom() * count)), 0, count - 1);
        if (allowed(line))
            return line;
    }
    return lowest;
}

QStringList PLUtils::splitLine(const QString &line)
{
    QString text = stripExtraChars(line);
    text.replace(QStringLiteral("''"), QStringLiteral(" "));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.split(QLatin1Char(' '));
}

bool PLUtils::isLink(const QString &key)
{
    return txtGloss && txtGloss->value(key).startsWith(QLatin1Char('$'));
}

QString PLUtils::getLink(const QString &key)
{
    return txtGloss ? txtGloss->value(key).mid(1) : QString();
}

QString PLUtils::decode(const QString &text)
{
    return QString(text).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
}

void PLUtils::glossWordsFromArray(const QStringList &words)
{
    QString text;
    for (QString word : words) {
        if (!txtGloss || !txtGloss->contains(word.toLower()))
            continue;
        if (isLink(word.toLower()))
            word = getLink(word.toLower());
        text += word + QStringLiteral(" = ") + txtGloss->value(word.toLower()) + QLatin1Char('\n');
    }
    text = decode(text);
    if (output)
        output->setProperty("text", text);
    if (imgOut)
        setImageGloss(words);
}

void PLUtils::glossWordsFromString(const QString &line)
{
    glossWordsFromArray(splitLine(line));
}

void PLUtils::glossWords(QObject *textArea)
{
    if (!output)
        throw GameError("Output text area was never specified for ParolinoUtils");
    glossWordsFromString(textArea ? textArea->property("text").toString() : QString());
}

void PLUtils::setImageGloss(const QStringList &words)
{
    QList<std::pair<QString, QString>> candidates;
    for (QString word : words) {
        if (!txtGloss || !txtGloss->contains(word.toLower()))
            continue;
        if (txtGloss->value(word.toLower()).startsWith(QLatin1Char('$')))
            word = getLink(word.toLower());
        const QString gloss = txtGloss->value(word.toLower()).toLower();
        if (imgGloss && imgGloss->contains(gloss)) {
            const QString name = imgGloss->value(gloss);
            candidates.append({word, name.isEmpty() ? gloss : name});
        }
    }
    if (candidates.isEmpty())
        return;
    const auto index = qsizetype(std::floor(double(candidates.size()) * nextRandom()));
    const auto &chosen = candidates.at(qBound<qsizetype>(0, index, candidates.size() - 1));
    if (imgOut)
        imgOut->setProperty("source", IMG_BASE_PATH + chosen.second.toLower() + QStringLiteral(".jpg"));
    if (glossTextArea)
        glossTextArea->setProperty("text", chosen.first);
}

void PLUtils::setImageGlossFromWord(const QString &word)
{
    setImageGloss(QStringList{word});
}

} // namespace parolino
