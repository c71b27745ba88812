#pragma once

#include <QString>

namespace parolino::views {

// Screens are pushed by these names; bootstrap maps each to its QML file.
inline const QString home = QStringLiteral("ParolinoHomeView");
inline const QString selectPlayers = QStringLiteral("SelectPlayersView");
inline const QString selectStory = QStringLiteral("SelectStoryView");
inline const QString reference = QStringLiteral("ReferenceView");
inline const QString scrambleSingle = QStringLiteral("ScrambleSinglePlayerView");
inline const QString scrambleMulti = QStringLiteral("ScrambleMultiPlayerView");
inline const QString quickmatchSingle = QStringLiteral("QuickmatchSinglePlayerView");
inline const QString quickmatchMulti = QStringLiteral("QuickmatchMultiplayerView");
inline const QString guess = QStringLiteral("GuessTheNextLineView");

} // namespace parolino::views
