#pragma once

#include "stories/movieline.h"

#include <QStringList>

namespace parolino {

// Story files: UTF-8, one record per line,
//   native TAB target TAB valid-scene (0/1) TAB image override (number or empty)
// or a zero-length row: an empty position (not allowed first or last).
// Gloss files: key TAB value.
struct ParseResult {
    StoryScript lines;
    QStringList errors; // "line N: reason"
};

// In a text, a backslash followed by "n" stands for a line feed.
ParseResult parseStory(const QByteArray &data);

struct GlossParseResult {
    QList<std::pair<QString, QString>> entries;
    QStringList errors;
};

GlossParseResult parseGloss(const QByteArray &data);

} // namespace parolino
