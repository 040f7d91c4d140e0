// Loading the town: names resolved against the model and texture tables, road lines,
// parked-car descriptions, world outlines, intersection locks, and Free. No GL context
// is current here, so no cell lists are made (the gl tests cover those).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Map.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/MapFixture.h"
#include "support/TempFolder.h"

namespace {

// Outline points of a model in its own coordinates. AddModel reinterprets a vector's storage as
// float[2] rows, which depends on each std::array<float, 2> being exactly two adjacent floats.
typedef std::vector<std::array<float, 2>> Points;

// Registers models, textures and car descriptions in the shared tables, writes a map file into a
// temporary folder and loads it into a fresh KMap. The BoxRecorder captures every message box
// shown meanwhile.
class MapLoadTest : public ::testing::Test {
protected:
    // The map is freed first. Then outline pointers are cleared, because they point into this
    // fixture's deque, which dies with the fixture. Resetting the counts leaves the shared tables
    // empty for the next test.
    void TearDown() override {
        map->Free();
        for (KModel& model : models.models) {
            model.outline = nullptr;
            model.outlineCount = 0;
        }
        models.count = 0;
        textures.count = 0;
        carDescs.count = 0;
    }
    // A model of this name whose outline is these points; returns its index.
    int AddModel(const char* name, const Points& points = {}) {
        // A deque keeps existing elements in place on push_back, so the pointers taken for earlier
        // models stay valid as more are added. An empty list gives a null outline with count 0.
        outlines.push_back(points);
        KModel& model = models.models[models.count];
        model.outline = points.empty() ? nullptr : reinterpret_cast<float(*)[2]>(outlines.back().data());
        model.outlineCount = static_cast<uint8_t>(points.size());
        std::strcpy(models.names[models.count], name);
        // Returns the index before the increment, so the first model added gets 0.
        return models.count++;
    }
    void AddTexture(const char* name, unsigned id) {
        std::strcpy(textures.names[textures.count], name);
        textures.ids[textures.count++] = id;
    }
    // Returns a reference so that tests can store its address, for example in parkedDesc.
    KCarDesc& AddCarDesc(const char* name, int bodyModel = 0) {
        KCarDesc& desc = carDescs.descs[carDescs.count++];
        std::strcpy(desc.name, name);
        desc.bodyModel = bodyModel;
        return desc;
    }
    // Encodes the MapFile with the fixture support and writes it to the folder, returning the path
    // that Load takes.
    std::string Write(const MapFile& data) { return folder.Write("Alytus.MAP", AsString(EncodeMapFile(data))); }

    TempFolder folder;
    BoxRecorder recorder;
    std::unique_ptr<KMap> map{new KMap};
    std::deque<Points> outlines; // the models point into these
};

// The perpendicular is taken through a unit step along the normal, in float, so it
// carries a small relative error.
void ExpectLine(const KRoadLine& line, float slope, float intercept, float perpSlope, float perpIntercept) {
    // Tolerance is 1e-5 relative above magnitude 1 and 1e-5 absolute below it; for example an
    // intercept of 195 may be off by 0.00195.
    const auto near = [](float value) { return 1e-5 * std::max(1.0f, std::fabs(value)); };
    EXPECT_NEAR(line.slope, slope, near(slope));
    EXPECT_NEAR(line.intercept, intercept, near(intercept));
    EXPECT_NEAR(line.perpSlope, perpSlope, near(perpSlope));
    EXPECT_NEAR(line.perpIntercept, perpIntercept, near(perpIntercept));
}

// medis.3do, medis' lower-case double, takes index 0, so the missing type falls back to model 0
// with a box; zole.tga falls back to id 0 with a box. A perpendicular slope is -1/slope: 1 gives
// -1, 2 gives -0.5, 0.25 gives -4. The first description alone parks no car (see below), so the
// second is the only one a parked car can get.
TEST_F(MapLoadTest, ResolvesNamesAndDerivesRoadLinesAndLocks) {
    AddModel("medis.3do"); // lower-case extension: not the type "medis"
    const int house = AddModel("namas.3DO");
    const int environment = AddModel("aplinka.3DO");
    AddTexture("asfaltas.tga", 7);
    AddCarDesc("BMW_M3");
    AddCarDesc("Golf");
    const std::string path = Write(SmallMap());

    ASSERT_TRUE(map->Load(path.c_str()));

    EXPECT_EQ(map->typeModel[0], house);
    EXPECT_EQ(map->typeModel[1], 0);
    EXPECT_EQ(environmentModel, environment);
    EXPECT_EQ(map->textureIds[0], 7u);
    EXPECT_EQ(map->textureIds[1], 0u);
    ASSERT_EQ(recorder.boxes().size(), 2u);
    EXPECT_EQ(recorder.boxes()[0].text, "Nerastas objektas 'medis.3DO'");
    EXPECT_EQ(recorder.boxes()[1].text, "Nerasta tekstura \"zole.tga\"");

    ExpectLine(map->roadLines[0], 1, 0, -1, 20);
    ExpectLine(map->roadLines[2], 2, -10, -0.5f, 40);
    ExpectLine(map->roadLines[5], 0.25f, 25, -4, 195);
    // Every intersection lock starts free.
    ASSERT_NE(map->intersectionBusy, nullptr);
    for (uint32_t i = 0; i < map->intersectionCount; ++i) EXPECT_EQ(map->intersectionBusy[i], 0) << i;
    EXPECT_EQ(map->parkedDesc[0], &carDescs.descs[1]);
}

// Reseeding with the same value and replaying RandomTrafficDesc must give the same descriptions.
// So Load's draws from the game generator must be exactly one per parked car, in order. Offsets up
// to 19 keep the added cars inside cell 40's 250-unit width.
TEST_F(MapLoadTest, DrawsParkedDescriptionsInParkedCarOrder) {
    for (const char* name : {"BMW_M3", "Golf", "Audi", "Opel"}) AddCarDesc(name);
    MapFile data = SmallMap();
    for (int i = 0; i < 20; ++i) data.parkedCars.push_back({CellCentreX(40) + i, CellCentreY(40), 0});
    GameSrand(77);
    ASSERT_TRUE(map->Load(Write(data).c_str()));
    GameSrand(77);
    for (uint32_t i = 0; i < map->parkedCount; ++i) EXPECT_EQ(map->parkedDesc[i], carDescs.RandomTrafficDesc()) << i;
}

// The load still succeeds but parks nothing. Per-cell tables stay zero, no edges are made, and a
// last box names the file.
TEST_F(MapLoadTest, WithoutATrafficDescriptionParksNoCars) {
    AddCarDesc("BMW_M3");
    const std::string path = Write(SmallMap());
    ASSERT_TRUE(map->Load(path.c_str()));
    EXPECT_EQ(map->parkedCount, 0u);
    EXPECT_EQ(map->cellParkedCount[40], 0u);
    EXPECT_EQ(map->cellFirstParked[41], 0u);
    EXPECT_EQ(map->parkedEdges[0], nullptr);
    ASSERT_FALSE(recorder.boxes().empty());
    EXPECT_EQ(recorder.boxes().back().text, "Klaida uzkraunant zemelapi \"" + path +
                                                "\": nera automobiliu aprasymu stovintiems automobiliams");
}

// Spoiling the first byte makes Load return false with one box that includes the path. No road
// lines are allocated.
TEST_F(MapLoadTest, ARefusedFileIsBoxedWithItsPath) {
    MapBytes bytes = EncodeMapFile(SmallMap());
    bytes[0] = 0;
    const std::string path = folder.Write("Alytus.MAP", AsString(bytes));
    EXPECT_FALSE(map->Load(path.c_str()));
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].caption, "Klaida");
    EXPECT_EQ(recorder.boxes()[0].text, "Klaida uzkraunant zemelapi \"" + path + "\": netinkamas formatas");
    EXPECT_EQ(map->roadLines, nullptr);
}

// Three edges come from the three-point namas outline. The parked count is also 3, because the
// description's body is model 0, that same outline. After Free, the second Load must reproduce
// everything, so Free has to leave the KMap in a state Load accepts.
TEST_F(MapLoadTest, FreeThenLoadAgain) {
    AddModel("namas.3DO", {{0, 0}, {2, 0}, {2, 2}});
    AddCarDesc("Golf", 0);
    const std::string path = Write(SmallMap());
    ASSERT_TRUE(map->Load(path.c_str()));
    ASSERT_EQ(map->objectEdgeCount[0], 3);
    map->Free();
    EXPECT_EQ(map->roadCount + map->objectCount + map->parkedCount, 0u);
    EXPECT_EQ(map->roadLines, nullptr);
    EXPECT_EQ(map->intersectionBusy, nullptr);
    EXPECT_EQ(map->objectEdges[0], nullptr);
    EXPECT_EQ(map->objectEdgeCount[0], 0);
    EXPECT_EQ(map->parkedDesc[0], nullptr);
    ASSERT_TRUE(map->Load(path.c_str()));
    EXPECT_EQ(map->roadCount, 6u);
    EXPECT_EQ(map->objectEdgeCount[0], 3);
    EXPECT_EQ(map->parkedEdgeCount[0], 3);
    ExpectLine(map->roadLines[0], 1, 0, -1, 20);
}

// Outlines, built on hand-set records: one object of type 0 at (x, y, angle).
class MapOutlineTest : public MapLoadTest {
protected:
    const KEdge* BuildOne(const Points& points, float x, float y, float angle) {
        map->typeModel[0] = AddModel("kvadratas.3DO", points);
        // Type 0 at (x, y) with the given angle; the fourth field is left 0.
        objects.push_back({0, x, y, 0, angle});
        map->objects = new KMapObject[1]{objects.back()};
        map->objectCount = 1;
        map->BuildObjectOutlines();
        return map->objectEdges[0];
    }
    std::vector<KMapObject> objects;
};

// Free clears the previous iteration's build. Each pass adds a new model and repoints type 0 at
// it.
TEST_F(MapOutlineTest, FewerThanTwoPointsGiveNoOutline) {
    for (const Points& points : {Points{}, Points{{1, 1}}}) {
        map->Free();
        EXPECT_EQ(BuildOne(points, 0, 0, 0), nullptr) << points.size();
        EXPECT_EQ(map->objectEdgeCount[0], 0);
    }
}

// A turn of 90 degrees maps (x, y) to (-y, x). So (1, -1) goes to (1, 1), giving (51, 61), and (1,
// 1) goes to (-1, 1), giving (49, 61). Both edges lie on y = 61.
TEST_F(MapOutlineTest, TwoPointsGoThereAndBack) {
    // A model edge along its y axis, turned by 90 degrees, lies along the world x axis.
    const KEdge* edges = BuildOne({{1, -1}, {1, 1}}, 50, 60, 90);
    ASSERT_NE(edges, nullptr);
    ASSERT_EQ(map->objectEdgeCount[0], 2);
    EXPECT_FLOAT_EQ(edges[0].x, 51);
    EXPECT_FLOAT_EQ(edges[0].y, 61);
    EXPECT_FLOAT_EQ(edges[1].x, 49);
    EXPECT_FLOAT_EQ(edges[1].y, 61);
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(edges[j].slope, 0, 1e-6) << j;
        EXPECT_NEAR(edges[j].intercept, 61, 1e-4) << j;
    }
}

// The edge from (100, 200) to (100, 205) would have an infinite slope. Its start moves to x =
// 100.01, giving slope 5 / -0.01 = -500. The last edge runs from (103, 200) back to the first
// point, closing the outline.
TEST_F(MapOutlineTest, AVerticalEdgeStartsAHundredthFurther) {
    const KEdge* edges = BuildOne({{0, 0}, {0, 5}, {3, 0}}, 100, 200, 0);
    ASSERT_EQ(map->objectEdgeCount[0], 3);
    EXPECT_FLOAT_EQ(edges[0].x, 100.01f);
    EXPECT_FLOAT_EQ(edges[0].y, 200);
    EXPECT_FLOAT_EQ(edges[0].slope, 5 / (100 - edges[0].x));
    // The moved line still reaches the next point.
    EXPECT_NEAR(edges[0].slope * 100 + edges[0].intercept, 205, 0.01);
    EXPECT_FLOAT_EQ(edges[1].x, 100);
    EXPECT_FLOAT_EQ(edges[1].slope, -5.0f / 3);
    EXPECT_FLOAT_EQ(edges[1].intercept, 205 + 5.0f / 3 * 100);
    EXPECT_FLOAT_EQ(edges[2].x, 103);
    EXPECT_FLOAT_EQ(edges[2].slope, 0);
    EXPECT_FLOAT_EQ(edges[2].intercept, 200);
}

// At 30 degrees, (2, 0) turns to (2 cos 30, 1) and (0, 3) turns to (-1.5, 3 cos 30), each then
// offset by (10, 20).
TEST_F(MapOutlineTest, TurnsCounterClockwiseAboutTheOrigin) {
    const KEdge* edges = BuildOne({{2, 0}, {0, 3}}, 10, 20, 30);
    ASSERT_EQ(map->objectEdgeCount[0], 2);
    EXPECT_FLOAT_EQ(edges[0].x, 10 + 2 * std::cos(M_PI / 6));
    EXPECT_FLOAT_EQ(edges[0].y, 21);
    EXPECT_FLOAT_EQ(edges[1].x, 10 - 3 * 0.5);
    EXPECT_FLOAT_EQ(edges[1].y, 20 + 3 * std::cos(M_PI / 6));
}

// The other model takes index 0, so a car that used model 0 would get a different outline. Turned
// 180 degrees, (-1, -2) becomes (1, 2), giving (301, 402).
TEST_F(MapOutlineTest, AParkedCarUsesItsDescriptionsBody) {
    AddModel("kitas.3DO", {{5, 5}, {6, 6}});
    KCarDesc& desc = AddCarDesc("Golf", AddModel("kebulas.3DO", {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}}));
    const KParkedCar car = {300, 400, 180};
    map->parkedCars = new KParkedCar[1]{car};
    map->parkedCount = 1;
    map->parkedDesc[0] = &desc;
    map->BuildParkedCarOutlines();
    ASSERT_EQ(map->parkedEdgeCount[0], 4);
    EXPECT_NEAR(map->parkedEdges[0][0].x, 301, 1e-4);
    EXPECT_NEAR(map->parkedEdges[0][0].y, 402, 1e-4);
}

} // namespace
