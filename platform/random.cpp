// The game-wide random generator: the linear congruential generator of the Windows C
// library, so the game's random spreads keep the range and feel they were tuned with.
#include <cstdint>

#include "platform/random.h"

namespace {

uint32_t state = 1;

} // namespace

int GameRand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

void GameSrand(unsigned seed) {
    state = seed;
}
