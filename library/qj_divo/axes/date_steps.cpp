// The step rule of date axes: the first candidate that keeps labels or ticks far enough apart.
#include "qj_divo/axes/date_steps.h"

int ChooseDateStep(int count, int threshold, int length, std::span<const int> candidates)
{
    for (const int step : candidates) {
        if (step >= 1 && step <= count && length / (count / step) > threshold) return step;
    }
    return 1;
}
