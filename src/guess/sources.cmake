list(APPEND PAROLINO_SOURCES
    guess/selectionarea.h guess/selectionarea.cpp
    guess/guessthenextlinecomponent.h guess/guessthenextlinecomponent.cpp
    guess/guesspausemenu.h guess/guesspausemenu.cpp
    guess/guessthenextlineview.h guess/guessthenextlineview.cpp)
list(APPEND PAROLINO_QML
    guess/GuessScreen.qml
    guess/GuessPlayfield.qml
    guess/CandidateBox.qml
    guess/LineBanner.qml
    guess/GuessPauseOverlay.qml)
