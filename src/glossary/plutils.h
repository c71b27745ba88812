#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>

namespace parolino {

class RandomSource;

using GlossMap = QHash<QString, QString>;
using GlossMapPtr = std::shared_ptr<const GlossMap>;

// Word stripping, shuffling and the current gloss and picture maps.
class PLUtils
{
public:
    static inline GlossMapPtr txtGloss;
    static inline GlossMapPtr imgGloss;
    static inline const QString IMG_BASE_PATH = QStringLiteral("./gloss/");
    // Text controls (a writable "text") and a picture control (a writable "source").
    static inline QPointer<QObject> output;
    static inline QPointer<QObject> imgOut;
    static inline QPointer<QObject> glossTextArea;
    static inline QString emptyGlossImageURL;

    // Randomness for shuffleArray and the picture gloss; the application
    // object installs the platform's.
    static inline RandomSource *random = nullptr;

    static bool isLatinLetterClass(QChar c);
    static bool isNonLatinPunctuation(QChar c);

    static QString stripToWord(const QString &text);
    static QString stripToWordNonLatin(const QString &text);

    // Removes elements one by one from `items` at index round(r * (n - 1)),
    // halves upward, and returns them in that order; `items` ends empty.
    template <typename T>
    static QList<T> shuffleArray(QList<T> &items);

    static QStringList splitLine(const QString &line);
    static void glossWordsFromArray(const QStringList &words);
    static void glossWordsFromString(const QString &line);
    static void glossWords(QObject *textArea);
    static bool isLink(const QString &key);
    static QString getLink(const QString &key);
    static QString decode(const QString &text);
    static void setImageGloss(const QStringList &words);
    static void setImageGlossFromWord(const QString &word);

    static double nextRandom();

    // A line index below `count` that `allowed` accepts: drawn as
    // floor(nextRandom() * count) until one is accepted, each draw taken
    // from `drawsLeft`; once that is spent, the lowest accepted line. -1,
    // with no draw made, when `allowed` accepts no line.
    static int drawLine(int count, const std::function<bool(int)> &allowed, int &drawsLeft);

private:
    static QString stripExtraChars(const QString &text);
    static QString stripExtraCharsNonLatin(const QString &text);
};

template <typename T>
QList<T> PLUtils::shuffleArray(QList<T> &items)
{
    QList<T> result;
    result.reserve(items.size());
    while (!items.isEmpty()) {
        const double r = nextRandom();
        const qsizetype index = qsizetype(std::floor(r * double(items.size() - 1) + 0.5));
        result.append(items.takeAt(qBound<qsizetype>(0, index, items.size() - 1)));
    }
    return result;
}

} // namespace parolino
