#pragma once

#include "stories/movieline.h"

#include <QList>

namespace parolino {

// Where a game may go in a script: every position that holds a line.
// Empty positions are passed over; line numbers keep counting across them.
namespace storylines {

bool playable(const StoryScript &script, int index);
// The first playable index at or after `from`, or -1.
int nextPlayable(const StoryScript &script, int from);
// The playable index `steps` playable lines after `index`, or -1 past the end.
int playableAfter(const StoryScript &script, int index, int steps = 1);
// How many positions hold a line.
int playableCount(const StoryScript &script);
// Every playable index, in order.
QList<int> playableIndices(const StoryScript &script);

} // namespace storylines
} // namespace parolino
