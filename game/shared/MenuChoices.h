// What the key handlers choose and hold for the screens, the overlays and the
// instruments to show.
#pragma once

extern int pauseChoice; // 0 resume, 1 leave to the main menu
extern int pauseItems;
extern int menuChoice; // 0 missions, 1 about page, 2 end
extern int menuItems;
extern bool showHelp; // F1 held
extern bool showMap;  // M held
