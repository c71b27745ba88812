list(APPEND PAROLINO_SOURCES
    quickmatch/lineselector.h quickmatch/lineselector.cpp
    quickmatch/scoredisplays.h quickmatch/scoredisplays.cpp
    quickmatch/abstractquickmatchcomponent.h quickmatch/abstractquickmatchcomponent.cpp
    quickmatch/quickmatchsingleplayercomponent.h quickmatch/quickmatchsingleplayercomponent.cpp
    quickmatch/quickmatchmultiplayercomponent.h quickmatch/quickmatchmultiplayercomponent.cpp
    quickmatch/quickmatchpausemenus.h quickmatch/quickmatchpausemenus.cpp
    quickmatch/quickmatchviews.h quickmatch/quickmatchviews.cpp)
list(APPEND PAROLINO_QML
    quickmatch/QuickmatchSingleScreen.qml
    quickmatch/QuickmatchMultiScreen.qml
    quickmatch/QuickmatchBoard.qml
    quickmatch/AnswerField.qml
    quickmatch/NativeLineBox.qml
    quickmatch/ScoreBoxFace.qml
    quickmatch/SingleScoreBox.qml
    quickmatch/PurpleScoreBox.qml
    quickmatch/TealScoreBox.qml
    quickmatch/SelectorButton.qml
    quickmatch/QuickmatchSinglePauseOverlay.qml
    quickmatch/QuickmatchMultiPauseOverlay.qml)
