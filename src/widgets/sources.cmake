list(APPEND PAROLINO_SOURCES
    widgets/parolinoevent.h widgets/parolinoevent.cpp
    widgets/abstractpausemenu.h widgets/abstractpausemenu.cpp
    widgets/lineaudio.h widgets/lineaudio.cpp
    widgets/linetext.h widgets/linetext.cpp
    widgets/linepausemenu.h widgets/linepausemenu.cpp
    widgets/sizetexttocontainerutil.h widgets/sizetexttocontainerutil.cpp
    widgets/scaletextarea.h widgets/scaletextarea.cpp
    widgets/drawingcatalog.h widgets/drawingcatalog.cpp
    widgets/drawingraster.h widgets/drawingraster.cpp
    widgets/drawingimage.h widgets/drawingimage.cpp
    widgets/tween.h widgets/tween.cpp
    widgets/linedisplay.h widgets/linedisplay.cpp
    widgets/imagedisplay.h widgets/imagedisplay.cpp
    widgets/linenumbutton.h widgets/linenumbutton.cpp
    widgets/pausescoredisplay.h widgets/pausescoredisplay.cpp
    widgets/abstracthint.h widgets/abstracthint.cpp
    widgets/glossarea.h widgets/glossarea.cpp
    widgets/streaklabel.h widgets/streaklabel.cpp
    widgets/gamecomponent.h widgets/gamecomponent.cpp)
list(APPEND PAROLINO_QML
    widgets/Drawing.qml
    widgets/DrawingShadow.qml
    widgets/LineFrame.qml
    widgets/PictureFrame.qml
    widgets/LineNumberPlate.qml
    widgets/ScorePlate.qml
    widgets/TranslateHintButton.qml
    widgets/NextLineHintButton.qml
    widgets/GlossPanel.qml
    widgets/StreakText.qml
    widgets/LinePauseLayout.qml
    widgets/DesignCanvas.qml
    widgets/FullPageFrame.qml)
list(APPEND PAROLINO_SOURCES
    widgets/spinnerlist.h widgets/spinnerlist.cpp)
list(APPEND PAROLINO_QML
    widgets/SpinnerListView.qml)
