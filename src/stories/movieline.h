#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace parolino {

// One line of a story: [native text, target text, valid-scene flag, image override].
struct MovieLine {
    QString nativeText;
    QString targetText;
    bool validScene = false;
    // None picks the scene picture numbered like the line; -1 means no picture.
    std::optional<int> imageOverride;
    // False for a three-field record: the override is absent, which readers
    // take as none.
    bool hasOverrideField = true;

    // Field by position (NATIVE_LANGUAGE_INDEX .. IMAGE_OVERRIDE_INDEX).
    QVariant at(int index) const;
    // A position of the script that holds no line (both texts empty).
    bool isEmptyPosition() const { return nativeText.isEmpty() && targetText.isEmpty(); }
    bool operator==(const MovieLine &) const = default;
};

// A story script: records in story order, line index = position. A position
// may be empty; line numbers keep counting across it.
using StoryScript = QList<MovieLine>;
using StoryScriptPtr = std::shared_ptr<const StoryScript>;

} // namespace parolino
