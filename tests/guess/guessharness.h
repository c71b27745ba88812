#pragma once

#include "support/screenharness.h"
#include "guess/guesspausemenu.h"
#include "guess/guessthenextlinecomponent.h"

namespace parolino::test {

// The Guess the Next Line layout. The random source is scripted before the
// component makes its first round.
class GuessHarness : public ScreenHarness<GuessTheNextLineComponent, GuessPauseMenu>
{
public:
    explicit GuessHarness(const StoryScript &script, std::initializer_list<double> draws = {},
                          bool hasAudio = true)
        : ScreenHarness(script, {.viewName = QStringLiteral("GuessTheNextLineView"),
                                 .layout = QUrl(QStringLiteral("qrc:/Parolino/guess/GuessPlayfield.qml")),
                                 .draws = draws,
                                 .hasAudio = hasAudio,
                                 .language = Parolino::FRENCH})
    {
    }

    SelectionArea *box(int i) const { return component->selectionAreas.value(i); }
    // A box that does not hold the answer line, or -1.
    int wrongBox(int skip = -1) const
    {
        for (int i = 0; i < 3; ++i)
            if (i != component->correctTA && i != skip && box(i)->holdsLine())
                return i;
        return -1;
    }
    QString given() const { return component->currentLineArea->text(); }
    QString hint() const { return component->translationHintArea->text(); }
    QList<int> candidates() const
    {
        QList<int> lines;
        for (int i = 0; i < 3; ++i)
            lines.append(box(i)->lineNum());
        return lines;
    }
    // The picture level a hint button shows (the one visible image), or -1.
    static int shownLevel(AbstractHint *hint)
    {
        int shown = -1;
        for (int level = 0; level < hint->images.size(); ++level)
            if (hint->images[level] && hint->images[level]->isVisible())
                shown = shown == -1 ? level : -2;
        return shown;
    }

    // Wins the round and goes on to the next one.
    void winRound()
    {
        component->onSelectionMade(component->correctTA);
        component->onSummaryContinueClicked();
    }
};

} // namespace parolino::test
