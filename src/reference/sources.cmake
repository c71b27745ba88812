list(APPEND PAROLINO_SOURCES
    reference/referenceswitches.h reference/referenceswitches.cpp
    reference/referencecomponent.h reference/referencecomponent.cpp
    reference/referencepausemenu.h
    reference/referenceview.h reference/referenceview.cpp)
list(APPEND PAROLINO_QML
    reference/ReferenceScreen.qml
    reference/ReferencePlayback.qml
    reference/ReferencePauseOverlay.qml
    reference/ModeToggle.qml
    reference/LanguageToggle.qml
    reference/RevealButton.qml)
