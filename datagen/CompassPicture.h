// The compass picture "GUI/kompasas.tga", laid out around its centre the way the
// compass cuts its three rings out of it.
#pragma once

#include "datagen/Image.h"

Image CompassPicture();
