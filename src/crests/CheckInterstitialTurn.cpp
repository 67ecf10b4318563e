/*
 * Counts stage starts across all instances: 1 and 2 skip, 3 shows, 4 skips.
 */
#include "crests/CheckInterstitialTurn.h"

namespace {
int g_starts = 0;  // stage starts of this run
}

void CheckInterstitialTurn::Reset() { g_starts = 0; }

void CheckInterstitialTurn::OnStateBegin() {
    ++g_starts;
    Transition(g_starts % kEvery == 0 ? _ShowState : _SkipState);
}
