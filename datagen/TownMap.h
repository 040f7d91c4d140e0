// The whole town as the map file holds it, built from one fixed plan.
#pragma once

#include "datagen/MapFile.h"

MapFile BuildTownMap();
