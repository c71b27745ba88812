#pragma once

#include "stories/movieline.h"

#include <QString>
#include <QVariantList>

namespace parolino {

// Builds a new script from a compiled-in story file on every call; a file
// that is not built in gives an empty script.
StoryScriptPtr loadScript(const QString &resource);

class FrenchMovies
{
public:
    static inline const QString AUDIO_SNIPE = QStringLiteral("./snd/snipe/");
    static inline const QString AUDIO_A_NORMAN = QStringLiteral("./snd/a_norman/");
    static inline const QString AUDIO_AT_SEA = QStringLiteral("./snd/at_sea/");
    static inline const QString AUDIO_MINUTE = QStringLiteral("./snd/minute/");
    static inline const QString AUDIO_WALTER_SCHNAFFS = QStringLiteral("./snd/walter_schnaffs/");
    static inline const QString IMAGE_SNIPE = QStringLiteral("./img/tolv.");
    static inline const QString IMAGE_A_NORMAN = QStringLiteral("./img/tolv.");
    static inline const QString IMAGE_AT_SEA = QStringLiteral("./img/tolv.");
    static inline const QString IMAGE_MINUTE = QStringLiteral("./img/tolv.");
    static inline const QString IMAGE_WALTER_SCHNAFFS = QStringLiteral("./img/tolv.");
    static inline const QString AUDIO_AMELIE = QStringLiteral("snd/amelie2/amelie-");
    static inline const QString IMAGE_AMELIE = QStringLiteral("./img/amelie/amelie.");

    static StoryScriptPtr getSnipe();
    static StoryScriptPtr getANorman();
    static StoryScriptPtr getAtSea();
    static StoryScriptPtr getMinute();
    static StoryScriptPtr getWalterSchnaffs();
    static StoryScriptPtr getAmelie();

    static QVariantList getMovies();
    static QVariantList getMoviesCollection();
};

class SpanishMovies
{
public:
    static inline const QString DQ_AUDIO = QStringLiteral("./snd/dq/");
    static inline const QString DQ_IMAGE = QStringLiteral("./img/dq/");
    static inline const QString PERCY_AUDIO = QStringLiteral("clips/percy.");
    static inline const QString PERCY_IMAGE = QStringLiteral("percy/percy.");

    static StoryScriptPtr getDQ1_BASIC();
    // Written with "||" at the subtitles' line breaks; returned through nlToSpaces.
    static StoryScriptPtr getPercyJackson();

    // New three-field copies of a script (no image override), each "||" in
    // the texts turned into a space and the texts trimmed, or (decode) into
    // a line feed with nothing trimmed.
    static StoryScriptPtr nlToSpaces(const StoryScript &script);
    static StoryScriptPtr decode(const StoryScript &script);

    static QVariantList getMovies();
    static QVariantList getMoviesCollection();
};

class JapaneseMovies
{
public:
    static inline const QString AUDIO_RASHOMON = QStringLiteral("./snd/rashomon/");
    static inline const QString IMAGE_RASHOMON = QStringLiteral("./img/rashomon/");

    static StoryScriptPtr getRashomon();
};

class RussianMovies
{
public:
    static inline const QString AUDIO_EMPTY_DRUM = QStringLiteral("./snd/empty_drum/");
    static inline const QString IMAGE_EMPTY_DRUM = QStringLiteral("./img/empty_drum/");

    static StoryScriptPtr getEmptyDrum();
};

} // namespace parolino
