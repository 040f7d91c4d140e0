// The settings launcher's pictures, in the look of the game's menus; the build embeds
// them in FelmoraSettings.
#pragma once

#include "datagen/Image.h"

// The title banner under the dialog's buttons: 383 x 46 pixels.
Image LauncherBanner();
// The program icon: 64 x 64 pixels with a transparent ground.
Image LauncherIcon();
