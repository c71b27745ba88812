list(APPEND PAROLINO_SOURCES
    shell/links.h
    shell/parolinohomeview.h shell/parolinohomeview.cpp
    shell/parolinohomecomponent.h shell/parolinohomecomponent.cpp
    shell/selectplayersview.h shell/selectplayersview.cpp
    shell/selectstorymenu.h shell/selectstorymenu.cpp
    shell/instructionsmenu.h shell/instructionsmenu.cpp
    shell/aboutmenu.h shell/aboutmenu.cpp)
list(APPEND PAROLINO_QML
    shell/HomeScreen.qml
    shell/HomePanel.qml
    shell/PlayerCountScreen.qml
    shell/PlayerCountPanel.qml
    shell/SelectStoryScreen.qml
    shell/PagePlate.qml
    shell/StoryChooser.qml
    shell/HelpPages.qml
    shell/AboutPage.qml)
