/*
 * Turns a map file that has been read into the town the game uses. After the mesh reader fills the
 * tables, Load resolves type and texture names to indices, derives each road's line, picks a
 * description for each parked car, builds world outlines for objects and parked cars, allocates
 * the intersection locks and compiles the cell lists. File and outline failures arrive as thrown C
 * strings and end in one error box. Free releases every derived table and then the mesh, and Load
 * calls it first so that a map can be loaded again.
 */
#include "game/town/Map.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/Boxes.h"
#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/WorldOutline.h"

namespace {

// Formatted with the map path first and the thrown message second.
const char* const loadFailure = "Klaida uzkraunant zemelapi \"%s\": %s";

// A model by index; an index outside the table gives an empty model (no outline).
const KModel& ModelAt(int index) {
    static const KModel none;
    return index >= 0 && index < KModelList::capacity ? models.models[index] : none;
}


// The model's outline turned by `angle` degrees and moved to (x, y), as world edges.
// Null with count 0 for outlines of fewer than two points.
KEdge* BuildOutline(const KModel& model, float x, float y, float angle, int32_t& count) {
    // Set to 0 first, so an object without an outline, or a throw below, leaves the count at 0.
    count = 0;
    const int n = model.outline ? model.outlineCount : 0;
    if (n < 2) return nullptr;
    // One edge per outline point, since the outline is closed and the last edge runs back to the
    // first point.
    KEdge* edges = new (std::nothrow) KEdge[n];
    // Turned into a thrown message so that Load's handler shows it like any file fault.
    if (!edges) throw "klaida isskiriant atminti";
    PlaceOutline(model.outline, n, x, y, angle, edges);
    count = n;
    return edges;
}

} // namespace

KRoadLine LineOfRoad(const KRoad& road) {
    KRoadLine line;
    // The slope is finite only because the map checks refuse roads whose ends share an x or a y.
    // Example: a road from (0,0) to (3,4) gives slope 4/3 and intercept 0.
    line.slope = (road.y2 - road.y1) / (road.x2 - road.x1);
    line.intercept = road.y1 - line.slope * road.x1;
    // The slope from the start point to the start point moved one unit along the normal.
    const float length = std::sqrt((road.x2 - road.x1) * (road.x2 - road.x1) + (road.y2 - road.y1) * (road.y2 - road.y1));
    const float ux = (road.x2 - road.x1) / length;
    const float uy = (road.y2 - road.y1) / length;
    // This reduces to -ux / uy. In the example ux = 0.6 and uy = 0.8, so perpSlope = -0.75, and
    // the line through the end point (3,4) gets perpIntercept 4 + 0.75 * 3 = 6.25.
    line.perpSlope = ((road.y1 - ux) - road.y1) / ((road.x1 + uy) - road.x1);
    line.perpIntercept = road.y2 - line.perpSlope * road.x2;
    return line;
}

// gameMap is defined with the other long-lived objects, in their construction order.
int32_t environmentModel = 0;

KMap::KMap() {
    // Zeroed so that the Free at the start of the first Load deletes only null pointers.
    std::memset(objectEdgeCount, 0, sizeof objectEdgeCount);
    std::memset(objectEdges, 0, sizeof objectEdges);
    std::memset(parkedEdgeCount, 0, sizeof parkedEdgeCount);
    std::memset(parkedEdges, 0, sizeof parkedEdges);
    std::memset(parkedDesc, 0, sizeof parkedDesc);
    roadLines = nullptr;
    intersectionBusy = nullptr;
}

bool KMap::Load(const char* path) {
    // Loading over a loaded map must not leak it.
    Free();
    try {
        ReadFile(path);
    } catch (const char* message) {
        ShowError(loadFailure, path ? path : "", message);
        return false;
    }
    // Needs the model and texture lists loaded. The indices found here feed the outlines below and
    // the cell lists.
    ResolveNames();
    if (!BuildRoadLines()) {
        ShowError("Klaida isskiriant atminti keliu duomenims");
        return false;
    }
    // Must come before the parked-car outlines, which take each car's body model from its
    // description.
    ChooseParkedDescs(path);
    try {
        BuildObjectOutlines();
        BuildParkedCarOutlines();
    } catch (const char* message) {
        ShowError(loadFailure, path ? path : "", message);
        return false;
    }
    // The trailing () zeroes every byte, so every intersection starts free.
    intersectionBusy = new (std::nothrow) uint8_t[intersectionCount]();
    if (!intersectionBusy) {
        ShowError(loadFailure, path ? path : "", "klaida isskiriant atminti");
        return false;
    }
    // Comes last because each list binds the texture ids that ResolveNames filled in.
    BuildCellLists();
    return true;
}

void KMap::ResolveNames() {
    for (uint32_t k = 0; k < typeCount; ++k) typeModel[k] = models.FindIndex(typeNames[k]);
    for (uint32_t t = 0; t < textureCount; ++t) textureIds[t] = textures.Find(textureNames[t]);
    environmentModel = models.FindIndex("aplinka.3DO");
}

bool KMap::BuildRoadLines() {
    roadLines = new (std::nothrow) KRoadLine[roadCount];
    if (!roadLines) return false;
    for (uint32_t r = 0; r < roadCount; ++r) roadLines[r] = LineOfRoad(roads[r]);
    return true;
}

void KMap::ChooseParkedDescs(const char* path) {
    for (uint32_t i = 0; i < parkedCount; ++i) {
        parkedDesc[i] = carDescs.RandomTrafficDesc();
        if (!parkedDesc[i]) {
            // No description may be parked: the town goes on without parked cars.
            ShowError(loadFailure, path ? path : "", "nera automobiliu aprasymu stovintiems automobiliams");
            RemoveParkedCars();
            return;
        }
    }
}

void KMap::RemoveParkedCars() {
    parkedCount = 0;
    // The per-cell tables are cleared as well, because the drawing loops walk the cells by these
    // counts rather than by parkedCount.
    std::memset(cellParkedCount, 0, sizeof cellParkedCount);
    std::memset(cellFirstParked, 0, sizeof cellFirstParked);
    std::memset(parkedDesc, 0, sizeof parkedDesc);
}

void KMap::BuildObjectOutlines() {
    for (uint32_t i = 0; i < objectCount; ++i) {
        const KMapObject& object = objects[i];
        // object.type was checked against typeCount when the file was read. A model index outside
        // the model table gives the empty model and so no outline.
        const KModel& model = ModelAt(typeModel[object.type]);
        objectEdges[i] = BuildOutline(model, object.x, object.y, object.angle, objectEdgeCount[i]);
    }
}

void KMap::BuildParkedCarOutlines() {
    for (uint32_t i = 0; i < parkedCount; ++i) {
        const KParkedCar& car = parkedCars[i];
        // A car without a description gets the empty model and so no outline.
        const KModel& model = ModelAt(parkedDesc[i] ? parkedDesc[i]->bodyModel : -1);
        parkedEdges[i] = BuildOutline(model, car.x, car.y, car.angle, parkedEdgeCount[i]);
    }
}

void KMap::Free() {
    // Walks every slot rather than the counts, so nothing depends on the counts still matching
    // what was built.
    for (int i = 0; i < objectCapacity; ++i) {
        delete[] objectEdges[i];
        objectEdges[i] = nullptr;
        objectEdgeCount[i] = 0;
    }
    for (int i = 0; i < parkedCapacity; ++i) {
        delete[] parkedEdges[i];
        parkedEdges[i] = nullptr;
        parkedEdgeCount[i] = 0;
        parkedDesc[i] = nullptr;
    }
    delete[] roadLines;
    delete[] intersectionBusy;
    roadLines = nullptr;
    intersectionBusy = nullptr;
    // The mesh part goes last; it also deletes the cell display lists.
    KMapMesh::Free();
}
