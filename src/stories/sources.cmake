list(APPEND PAROLINO_SOURCES
    stories/movieline.h
    stories/storyformat.h stories/storyformat.cpp
    stories/movies.h stories/movies.cpp
    stories/storylines.h stories/storylines.cpp)
