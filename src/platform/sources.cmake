list(APPEND PAROLINO_SOURCES
    platform/timer.h platform/timer.cpp
    platform/audio.h
    platform/services.h
    platform/playbin.h platform/playbin.cpp
    platform/qtplatform.h platform/qtplatform.cpp)
