/*
 * Every mission starts reset, not won, not set up, without a title or picture.
 */
#include "game/missions/Misija.h"

KMisija::KMisija() : title(nullptr), picture(0), state(MISSION_RESET), won(false), started(false) {}
