// The launcher's resources: the settings dialog, the banner and the program icon.
#pragma once

#include "platform/resources.h"

namespace launcher {

extern const ModuleResources launcherResources;

// Written by the build from the generator's pictures (RGBA, top row first).
extern const unsigned char bannerRgba[];
extern const unsigned char iconRgba[];

} // namespace launcher
