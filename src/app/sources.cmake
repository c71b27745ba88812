list(APPEND PAROLINO_SOURCES
    app/parolino.h app/parolino.cpp
    app/screenstack.h app/screenstack.cpp
    app/bootstrap.h app/bootstrap.cpp
    app/parolinoview.h app/parolinoview.cpp)
list(APPEND PAROLINO_QML
    app/Main.qml)
