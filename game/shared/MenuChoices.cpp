/*
 * Defines the menu state: the first item chosen, two pause items, three menu items, and both
 * overlays off.
 */
#include "game/shared/MenuChoices.h"

int pauseChoice = 0;
int pauseItems = 2;
int menuChoice = 0;
int menuItems = 3;
bool showHelp = false;
bool showMap = false;
