list(APPEND PAROLINO_SOURCES
    scramble/scramblebutton.h scramble/scramblebutton.cpp
    scramble/movieimagedisplay.h scramble/movieimagedisplay.cpp
    scramble/multiscoredisplay.h scramble/multiscoredisplay.cpp
    scramble/scrambleabstractcomponent.h scramble/scrambleabstractcomponent.cpp
    scramble/scramblesingleplayercomponent.h scramble/scramblesingleplayercomponent.cpp
    scramble/scramblemultiplayercomponent.h scramble/scramblemultiplayercomponent.cpp
    scramble/scrambledpausemenus.h scramble/scrambledpausemenus.cpp
    scramble/scrambleviews.h scramble/scrambleviews.cpp)
list(APPEND PAROLINO_QML
    scramble/WordButton.qml
    scramble/ScrambleBoard.qml
    scramble/ScrambleSinglePlayfield.qml
    scramble/ScrambleMultiPlayfield.qml
    scramble/ScrambleSingleScreen.qml
    scramble/ScrambleMultiScreen.qml
    scramble/SceneFrame.qml
    scramble/PlayerScoreBox.qml
    scramble/ScrambleSinglePauseOverlay.qml
    scramble/ScrambleMultiPauseOverlay.qml)
