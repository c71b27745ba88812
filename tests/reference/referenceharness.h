#pragma once

#include "support/screenharness.h"
#include "reference/referencecomponent.h"
#include "reference/referencepausemenu.h"

namespace parolino::test {

// The Reference playback layout.
class ReferenceHarness : public ScreenHarness<ReferenceComponent, ReferencePauseMenu>
{
public:
    explicit ReferenceHarness(const StoryScript &script, int language = Parolino::FRENCH,
                              AudioBackend *audio = nullptr)
        : ScreenHarness(script, {.viewName = QStringLiteral("ReferenceView"),
                                 .layout = QUrl(QStringLiteral("qrc:/Parolino/reference/ReferencePlayback.qml")),
                                 .audio = audio,
                                 .language = language})
    {
    }

    QString top() const { return text(component->topLine); }
    QString bottom() const { return text(component->bottomLine); }
    QString button() const { return component->showAndNextLineButton->state(); }
    int runningTimers() const
    {
        int n = 0;
        for (Timer *t : {component->autoTimerForTargetFirstInitialPause, component->autoTimerForTargetFirstSecondaryPause,
                         component->autoTimerForNativeFirstInitialPause, component->autoTimerForNativeFirstSecondaryPause})
            n += t && t->running();
        return n;
    }
};

} // namespace parolino::test
