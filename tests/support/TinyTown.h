// A hand-made town put straight into gameMap and the model list, for tests of the map
// drawing and the renderer: an environment model, one scenery model, one car body with
// its wheel, objects and parked cars placed by the test. Everything is put back to a
// freshly started game when the fixture ends.
#pragma once

#include <algorithm>
#include <new>
#include <vector>

#include "engine/ModelList.h"
#include "game/shared/CameraValues.h"
#include "game/cardesc/CarDesc.h"
#include "game/town/Map.h"
#include "game/shared/Settings.h"

class TinyTown {
public:
    static const int environment = 0;
    static const int scenery = 1;
    static const int body = 2;
    static const int wheel = 3;
    static const int modelCount = 4;

    // listBase(m) is the first display list of model m; its texture is textureOf(m).
    explicit TinyTown(unsigned firstList = 1000) {
        ResetAll();
        for (int m = 0; m < modelCount; ++m) {
            KModel& model = models.models[m];
            model.listBase = firstList + 10u * static_cast<unsigned>(m);
            model.texture = TextureOf(m);
            model.loaded = true;
        }
        models.count = modelCount;
        KModel& car = models.models[body];
        helpers.assign(4, KHelperPoint{});
        const float mounts[4][3] = {{-0.8f, 1.3f, 0.35f}, {0.8f, 1.3f, 0.35f}, {-0.8f, -1.2f, 0.35f}, {0.8f, -1.2f, 0.35f}};
        for (int k = 0; k < 4; ++k)
            for (int a = 0; a < 3; ++a) helpers[k].pos[a] = mounts[k][a];
        car.helpers = helpers.data();
        car.helperCount = 4;
        const float rect[4] = {-1.0f, 1.0f, 2.5f, -2.5f}; // x0, x1, y1, y0
        for (int a = 0; a < 4; ++a) car.shadowRect[a] = rect[a];
        models.models[wheel].radius = 0.3f;

        desc.bodyModel = body;
        desc.wheelModel = wheel;
        desc.texture = 77;
        desc.shadowTexture = 88;
        environmentModel = environment;
        gameMap.typeModel[0] = scenery;
        gameMap.typeCount = 1;
        lodNear2 = 16900.0f;
        lodFar2 = 90000.0f;
    }

    ~TinyTown() {
        ResetAll();
    }

    TinyTown(const TinyTown&) = delete;
    TinyTown& operator=(const TinyTown&) = delete;

    static unsigned ListBase(int model) { return models.models[model].listBase; }
    static unsigned TextureOf(int model) { return 20u + static_cast<unsigned>(model); }

    // Records are filed by cell in ascending order, as the map file keeps them.
    void AddObject(float x, float y, float z = 0.0f, float angle = 0.0f, int type = 0) {
        objects.push_back(KMapObject{type, x, y, z, angle});
        FileByCell();
    }
    void AddParkedCar(float x, float y, float angle = 0.0f) {
        parked.push_back(KParkedCar{x, y, angle});
        FileByCell();
    }
    static void SeeCells(const std::vector<int>& cells) {
        visibleCellCount = static_cast<uint32_t>(cells.size());
        for (size_t k = 0; k < cells.size(); ++k) visibleCells[k] = cells[k];
    }

    std::vector<KHelperPoint> helpers;
    KCarDesc desc{};

private:
    void FileByCell() {
        SortByCell(objects);
        SortByCell(parked);
        gameMap.objects = objects.data();
        gameMap.objectCount = static_cast<uint32_t>(objects.size());
        gameMap.parkedCars = parked.data();
        gameMap.parkedCount = static_cast<uint32_t>(parked.size());
        FillCellRanges(objects, gameMap.cellFirstObject, gameMap.cellObjectCount);
        FillCellRanges(parked, gameMap.cellFirstParked, gameMap.cellParkedCount);
        for (size_t i = 0; i < parked.size(); ++i) gameMap.parkedDesc[i] = &desc;
    }

    template <class Record> static void SortByCell(std::vector<Record>& records) {
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            return KMapMesh::CellOf(a.x, a.y) < KMapMesh::CellOf(b.x, b.y);
        });
    }

    template <class Record>
    static void FillCellRanges(const std::vector<Record>& records, uint32_t* first, uint32_t* count) {
        for (int c = 0; c < KMapMesh::cellCount; ++c) first[c] = count[c] = 0;
        for (const Record& r : records) ++count[KMapMesh::CellOf(r.x, r.y)];
        uint32_t sum = 0;
        for (int c = 0; c < KMapMesh::cellCount; ++c) {
            first[c] = sum;
            sum += count[c];
        }
    }

    // The fixture only points into its own vectors, so nothing is freed here.
    static void ResetAll() {
        new (&gameMap) KMap();
        new (&models) KModelList();
        environmentModel = 0;
        visibleCellCount = 0;
        playerX = playerY = 0.0f;
        cameraX = cameraY = cameraZ = 0.0f;
    }

    std::vector<KMapObject> objects;
    std::vector<KParkedCar> parked;
};
