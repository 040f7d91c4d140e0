// What the map reader refuses: everything in a map file that would make the game read
// or write outside a table. Each check throws a C-string message naming the fault.
#pragma once

#include <cstdint>

#include "game/town/MapMesh.h"

// The header's counts against the capacities and the least the game needs.
void CheckMapCounts(const KMapMesh& mesh);
// The file length the header's counts announce.
uint64_t MapFileLength(const KMapMesh& mesh);
// Names, per-cell counts, filing by cell, indices and the road graph's tables.
void CheckMapRecords(const KMapMesh& mesh);
