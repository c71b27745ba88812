/*
 * Walks a script by the positions that hold a line. Indices are script positions throughout, so
 * results can be used directly on the script.
 */
#include "stories/storylines.h"

#include <algorithm>

namespace parolino::storylines {

bool playable(const StoryScript &script, int index)
{
    // The range check must come first, since it guards the element access.
    return index >= 0 && index < script.size() && !script[index].isEmptyPosition();
}

int nextPlayable(const StoryScript &script, int from)
{
    for (int i = qMax(0, from); i < script.size(); ++i)
        if (!script[i].isEmptyPosition())
            return i;
    return -1;
}

int playableAfter(const StoryScript &script, int index, int steps)
{
    int at = index;
    // Stopping at -1 matters: the next search would otherwise start at 0 and wrap to the
    // beginning. With lines at 0, 2 and 3, two steps from 0 go to 2 and then 3, and a third gives
    // -1. Zero steps return index unchecked.
    for (int n = 0; n < steps && at >= 0; ++n)
        at = nextPlayable(script, at + 1);
    return at;
}

int playableCount(const StoryScript &script)
{
    return int(std::count_if(script.cbegin(), script.cend(), [](const MovieLine &l) { return !l.isEmptyPosition(); }));
}

QList<int> playableIndices(const StoryScript &script)
{
    QList<int> indices;
    indices.reserve(script.size());
    for (int i = 0; i < script.size(); ++i)
        if (!script[i].isEmptyPosition())
            indices.append(i);
    return indices;
}

} // namespace parolino::storylines
