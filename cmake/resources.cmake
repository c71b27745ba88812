# Built-in data of parolino_core: synthesized sounds, drawings, fonts and
# the story and gloss content (checked at build time).

# Sound bank, synthesized by tools/soundgen.
set(PAROLINO_SOUND_NAMES
    audioMicroBlurp audioMicroRuurp audioMicroCorrect hornsCorrect simpleDing buzzer clownBikeHorn duck
    gaspFemale gaspMale scream shreik squeeze woodBreaking hornsIncorrect simpleThluck strikeThree
    pointsAccumulating pointsAccumulatingMany
    a2 a3 a3End a4 b4 c3 c4 c5 c5End d3 d4 d5 e4 e5 f2 f3 f4 f4End g3 g4)
set(PAROLINO_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
set(PAROLINO_SOUND_FILES)
foreach(name IN LISTS PAROLINO_SOUND_NAMES)
    list(APPEND PAROLINO_SOUND_FILES ${PAROLINO_SOUND_DIR}/${name}.wav)
endforeach()
add_custom_command(
    OUTPUT ${PAROLINO_SOUND_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PAROLINO_SOUND_DIR}
    COMMAND parolino_soundgen ${PAROLINO_SOUND_DIR}
    DEPENDS parolino_soundgen
    COMMENT "Synthesizing the sound bank")
set_source_files_properties(${PAROLINO_SOUND_FILES} PROPERTIES GENERATED TRUE)
qt_add_resources(parolino_core sounds
    PREFIX /sounds
    BASE ${PAROLINO_SOUND_DIR}
    FILES ${PAROLINO_SOUND_FILES})

# Drawings.
file(GLOB_RECURSE PAROLINO_DRAWINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/img/*.svg)
if(PAROLINO_DRAWINGS)
    qt_add_resources(parolino_core drawings
        PREFIX /
        BASE ${CMAKE_SOURCE_DIR}/assets
        FILES ${PAROLINO_DRAWINGS})
endif()

# Fonts, taken from Debian's font packages at build time so the game never
# depends on what the player's machine has installed.
set(PAROLINO_FONTS
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf)
foreach(font IN LISTS PAROLINO_FONTS)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font ${font} is missing: run ./run.sh or ./test.sh to install the font packages")
    endif()
    get_filename_component(font_name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${font_name})
endforeach()
qt_add_resources(parolino_core fonts PREFIX /fonts FILES ${PAROLINO_FONTS})

# Story and gloss content. A malformed file fails the build.
file(GLOB_RECURSE PAROLINO_CONTENT CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/content/stories/*.tsv ${CMAKE_SOURCE_DIR}/content/glossary/*.tsv)
list(FILTER PAROLINO_CONTENT EXCLUDE REGEX "/content/glossary/parts/")
add_executable(parolino_contentcheck ${CMAKE_SOURCE_DIR}/tools/contentcheck/main.cpp
    ${CMAKE_SOURCE_DIR}/src/stories/storyformat.cpp)
target_include_directories(parolino_contentcheck PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(parolino_contentcheck PRIVATE Qt6::Core)
set(PAROLINO_CONTENT_STAMP ${CMAKE_BINARY_DIR}/generated/content.checked)
add_custom_command(
    OUTPUT ${PAROLINO_CONTENT_STAMP}
    COMMAND parolino_contentcheck ${PAROLINO_CONTENT}
    COMMAND ${CMAKE_COMMAND} -E touch ${PAROLINO_CONTENT_STAMP}
    DEPENDS parolino_contentcheck ${PAROLINO_CONTENT}
    COMMENT "Checking story and gloss content")
add_custom_target(parolino_content_checked DEPENDS ${PAROLINO_CONTENT_STAMP})
add_dependencies(parolino_core parolino_content_checked)
if(PAROLINO_CONTENT)
    qt_add_resources(parolino_core content
        PREFIX /content
        BASE ${CMAKE_SOURCE_DIR}/content
        FILES ${PAROLINO_CONTENT})
endif()
