#pragma once

#include "app/parolino.h"
#include "glossary/glosstables.h"
#include "glossary/plutils.h"
#include "stories/movies.h"
#include "stories/storylines.h"

#include <QTest>

namespace parolino::test {

// A shipped script with what its story setter gives a game: Don Quixote
// for its empty positions, Rashomon for its keys outside the Latin alphabet.
struct RealStory {
    StoryScript script;
    int language = Parolino::FRENCH;
    bool latin = true;
    GlossMapPtr gloss;

    // Sets on the game what the story's setter sets, but the script.
    void configure(Parolino &app) const
    {
        app.selectedLanguage = language;
        app.usesLatinAlphabet = latin;
        PLUtils::txtGloss = gloss;
    }
};

inline RealStory realStory(const QString &name)
{
    if (name == QLatin1String("Don Quixote"))
        return {*SpanishMovies::getDQ1_BASIC(), Parolino::SPANISH, true, SpanishGlossKey().getTXTKey()};
    if (name == QLatin1String("Rashomon"))
        return {*JapaneseMovies::getRashomon(), Parolino::JAPANESE, false, JapaneseGlossKey().getTXTKey()};
    qFatal("no such story: %s", qPrintable(name));
}

// The data rows of a test over both scripts: column "story".
inline void realStoryRows()
{
    QTest::addColumn<QString>("story");
    QTest::newRow("Don Quixote, empty positions") << QStringLiteral("Don Quixote");
    QTest::newRow("Rashomon, non-Latin keys") << QStringLiteral("Rashomon");
}

// Keeps the gloss map a test replaces and gives it back at the end.
class GlossRestorer
{
public:
    GlossRestorer() : m_saved(PLUtils::txtGloss) {}
    ~GlossRestorer() { PLUtils::txtGloss = m_saved; }
    GlossRestorer(const GlossRestorer &) = delete;
    GlossRestorer &operator=(const GlossRestorer &) = delete;

private:
    GlossMapPtr m_saved;
};

} // namespace parolino::test
