#include "stories/movies.h"
#include "stories/storyformat.h"

#include <QFile>

namespace parolino {

StoryScriptPtr loadScript(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return std::make_shared<StoryScript>();
    // The build has already refused malformed files, so every record parses.
    return std::make_shared<StoryScript>(parseStory(file.readAll()).lines);
}

StoryScriptPtr FrenchMovies::getSnipe() { return loadScript(QStringLiteral(":/content/stories/fr/the_snipe.tsv")); }
StoryScriptPtr FrenchMovies::getANorman() { return loadScript(QStringLiteral(":/content/stories/fr/a_norman.tsv")); }
StoryScriptPtr FrenchMovies::getAtSea() { return loadScript(QStringLiteral(":/content/stories/fr/at_sea.tsv")); }
StoryScriptPtr FrenchMovies::getMinute() { return loadScript(QStringLiteral(":/content/stories/fr/minuet.tsv")); }
StoryScriptPtr FrenchMovies::getWalterSchnaffs() { return loadScript(QStringLiteral(":/content/stories/fr/walter_schnaffs.tsv")); }
StoryScriptPtr FrenchMovies::getAmelie() { return loadScript(QStringLiteral(":/content/stories/fr/amelie.tsv")); }

QVariantList FrenchMovies::getMovies() { return {QStringLiteral("Amelie"), false}; }
QVariantList FrenchMovies::getMoviesCollection() { return getMovies(); }

StoryScriptPtr SpanishMovies::getDQ1_BASIC() { return loadScript(QStringLiteral(":/content/stories/es/don_quixote.tsv")); }
StoryScriptPtr SpanishMovies::getPercyJackson()
{
    return nlToSpaces(*loadScript(QStringLiteral(":/content/stories/es/percy_jackson.tsv")));
}

namespace {

StoryScriptPtr rewriteLineBreaks(const StoryScript &script, QChar replacement, bool trim)
{
    auto result = std::make_shared<StoryScript>();
    result->reserve(script.size());
    const QString marker = QStringLiteral("||");
    for (const MovieLine &line : script) {
        MovieLine copy;
        copy.nativeText = QString(line.nativeText).replace(marker, replacement);
        copy.targetText = QString(line.targetText).replace(marker, replacement);
        if (trim) {
            copy.nativeText = copy.nativeText.trimmed();
            copy.targetText = copy.targetText.trimmed();
        }
        copy.validScene = line.validScene;
        copy.hasOverrideField = false;
        result->append(std::move(copy));
    }
    return result;
}

} // namespace

StoryScriptPtr SpanishMovies::nlToSpaces(const StoryScript &script)
{
    return rewriteLineBreaks(script, QLatin1Char(' '), true);
}

StoryScriptPtr SpanishMovies::decode(const StoryScript &script)
{
    return rewriteLineBreaks(script, QLatin1Char('\n'), false);
}

QVariantList SpanishMovies::getMovies() { return {QStringLiteral("Aladdin"), QStringLiteral("Percy Jackson")}; }
QVariantList SpanishMovies::getMoviesCollection() { return getMovies(); }

StoryScriptPtr JapaneseMovies::getRashomon() { return loadScript(QStringLiteral(":/content/stories/ja/rashomon.tsv")); }

StoryScriptPtr RussianMovies::getEmptyDrum() { return loadScript(QStringLiteral(":/content/stories/ru/empty_drum.tsv")); }

} // namespace parolino
