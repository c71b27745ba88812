#include "widgets/sizetexttocontainerutil.h"
#include "core/gameerror.h"

#include <algorithm>
#include <cmath>

namespace parolino {

bool SizeTextToContainerUtil::attemptSize(FittableFlow &flow, double size)
{
    if (!flow.setFontSize(size))
        throw GameError("Error sizing text in text flow.");
    return flow.composeFits();
}

double SizeTextToContainerUtil::sizeTextToContainer(FittableFlow &flow, bool wholeNumbers, unsigned smallest,
                                                     unsigned largest, double tolerance)
{
    flow.stopCompositionNotices(true);

    const std::optional<double> current = flow.commonFontSize();
    std::optional<double> guess1, guess2;
    if (current) {
        if (wholeNumbers || tolerance == 0.0) {
            guess1 = std::floor(*current);
            guess2 = std::floor(*current + 1);
        } else {
            guess1 = *current - tolerance;
            guess2 = *current + tolerance;
        }
    }

    double low = smallest;
    double high = largest;
    double best = smallest;
    double trial = 0;
    for (int i = 0; i < MAX_TRIALS; ++i) {
        const std::optional<double> guess = i == 0 ? guess1 : i == 1 ? guess2 : std::nullopt;
        trial = guess && *guess > low && *guess < high ? *guess : (low + high) / 2;
        if (attemptSize(flow, trial)) {
            low = trial;
            best = std::max(best, trial);
        } else {
            high = trial;
        }
        if (wholeNumbers ? std::floor(best) == std::floor(high) : high - best <= tolerance)
            break;
    }
    if (wholeNumbers)
        best = std::floor(best);
    if (best != trial)
        (void)flow.setFontSize(best);
    flow.updateAllContainers();

    flow.stopCompositionNotices(false);
    return best;
}

} // namespace parolino
