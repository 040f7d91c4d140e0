/*
 * Tests gameMap's per-cell draw methods on a TinyTown fixture by reading back the OpenGL calls a
 * GlRecorder captures. A record's level of detail comes from its squared distance to the player,
 * not to the camera. Visible draws use level 0 below lodNear2, 1 below lodFar2 and 2 beyond.
 * Shadow casters use 1 below half of lodNear2 and 2 beyond, and a blob shadow is drawn up to and
 * including lodNear2. Other tests check how objects, parked cars and wheels are placed and
 * textured, the blob shadow's geometry, a bad model index, an empty cell, the cell order of
 * DrawVisibleCells and the environment following the camera.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "game/shared/CameraValues.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/TinyTown.h"

namespace {

// The player stands here; records are placed at offsets from it whose squared lengths
// are exact in float: 130^2 = lodNear2, 300^2 = lodFar2, 65^2 + 65^2 = lodNear2 / 2.
const float px = -500.0f;
const float py = 300.0f;

class MapDrawTest : public ::testing::Test {
protected:
    // playerX and playerY are shared globals, so each test places the player before anything is
    // drawn.
    void SetUp() override {
        playerX = px;
        playerY = py;
    }

    // The level of detail that one draw gave the record's model.
    static int LevelCalled(const GlRecorder& gl, int model) {
        for (const GlCall& call : gl.Named("glCallList")) {
            const int level = static_cast<int>(call.args[0]) - static_cast<int>(TinyTown::ListBase(model));
            if (level >= 0 && level < 3) return level;
        }
        return -1;
    }

    BoxRecorder boxes;
    TinyTown town;
};

struct LevelCase {
    const char* what;
    float dx, dy;
    int scenery; // level of the visible draw
    int caster;  // level of the shadow caster
    bool blob;   // a parked car there gets a blob shadow
};

// Worked numbers: 64.9² + 65² = 8437.01, which is below 8450 = lodNear2 / 2, so the caster stays
// at level 1. 129.99² = 16897.4, which is below 16900, so the visible level stays 0. At exactly
// 130 both levels switch to the farther one, while the blob is still drawn.
const LevelCase levelCases[] = {
    {"beside the player", 0.0f, 0.0f, 0, 1, true},
    {"just inside half the near distance", 64.9f, 65.0f, 0, 1, true},
    {"at half the near distance", 65.0f, 65.0f, 0, 2, true},
    {"just inside the near distance", 129.99f, 0.0f, 0, 2, true},
    {"at the near distance", 130.0f, 0.0f, 1, 2, true},
    {"just beyond the near distance", 0.0f, 130.01f, 1, 2, false},
    {"just inside the far distance", -299.99f, 0.0f, 1, 2, false},
    {"at the far distance", 0.0f, -300.0f, 2, 2, false},
};

TEST_F(MapDrawTest, LevelsOfDetailFollowTheSquaredDistanceFromThePlayer) {
    for (const LevelCase& c : levelCases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own town, so the cell holds only this case's object and car.
        TinyTown town;
        playerX = px;
        playerY = py;
        town.AddObject(px + c.dx, py + c.dy);
        town.AddParkedCar(px + c.dx, py + c.dy);
        const int cell = KMapMesh::CellOf(px + c.dx, py + c.dy);
        GlRecorder gl;
        gameMap.DrawCellObjects(cell);
        EXPECT_EQ(LevelCalled(gl, TinyTown::scenery), c.scenery) << "object";
        gl.Clear();
        gameMap.DrawCellObjectCasters(cell);
        EXPECT_EQ(LevelCalled(gl, TinyTown::scenery), c.caster) << "object caster";
        gl.Clear();
        gameMap.DrawCellParkedCars(cell);
        EXPECT_EQ(LevelCalled(gl, TinyTown::body), c.scenery) << "parked car";
        EXPECT_EQ(LevelCalled(gl, TinyTown::wheel), c.scenery) << "wheels";
        gl.Clear();
        gameMap.DrawCellParkedCarCasters(cell);
        EXPECT_EQ(LevelCalled(gl, TinyTown::body), c.caster) << "parked car caster";
        gl.Clear();
        gameMap.DrawCellBlobShadows(cell);
        EXPECT_EQ(gl.Count("glBegin", {GL_QUADS}), c.blob ? 1u : 0u) << "blob shadow";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MapDrawTest, MovingThePlayerNotTheCameraChangesTheLevel) {
    // At 200 units the object lies between the near and far distances. Putting the camera on it
    // leaves level 1; moving the player onto it gives 0.
    town.AddObject(px + 200.0f, py);
    const int cell = KMapMesh::CellOf(px + 200.0f, py);
    GlRecorder gl;
    cameraX = px + 200.0f;
    cameraY = py;
    gameMap.DrawCellObjects(cell);
    EXPECT_EQ(LevelCalled(gl, TinyTown::scenery), 1);
    gl.Clear();
    playerX = px + 200.0f;
    gameMap.DrawCellObjects(cell);
    EXPECT_EQ(LevelCalled(gl, TinyTown::scenery), 0);
}

TEST_F(MapDrawTest, ObjectIsPlacedTurnedAndDrawnWithItsModelsTexture) {
    town.AddObject(px + 3.0f, py + 4.0f, 1.5f, 30.0f);
    GlRecorder gl;
    gameMap.DrawCellObjects(KMapMesh::CellOf(px + 3.0f, py + 4.0f));
    // Each Find starts from the previous hit, so the push, the move to height 1.5, the 30° turn
    // about z, the texture bind and the level-0 call must come in that order.
    const size_t push = gl.Find("glPushMatrix");
    const size_t move = gl.Find("glTranslatef", {px + 3.0f, py + 4.0f, 1.5f}, push);
    const size_t turn = gl.Find("glRotatef", {30.0f, 0.0f, 0.0f, 1.0f}, move);
    const size_t bind = gl.Find("glBindTexture", {GL_TEXTURE_2D, static_cast<double>(TinyTown::TextureOf(TinyTown::scenery))}, turn);
    const size_t draw = gl.Find("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::scenery))}, bind);
    ASSERT_NE(draw, GlRecorder::npos);
    EXPECT_NE(gl.Find("glPopMatrix", {}, draw), GlRecorder::npos);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

// The body must stand with its wheel mounts at the wheel's centre height, wherever the
// body model has its origin.
TEST_F(MapDrawTest, ParkedCarBodySitsOnItsWheelsWhateverItsOrigin) {
    // The body is moved up by 0.3 - h so that mounts at h reach 0.3. For example, h 0.35 gives
    // -0.05 and h -0.4 gives 0.7.
    const float mountHeights[] = {0.35f, 0.0f, -0.4f};
    town.AddParkedCar(px, py, 90.0f);
    for (float h : mountHeights) {
        SCOPED_TRACE(h);
        for (KHelperPoint& mount : town.helpers) mount.pos[2] = h;
        GlRecorder gl;
        gameMap.DrawCellParkedCars(KMapMesh::CellOf(px, py));
        const std::vector<GlCall> moves = gl.Named("glTranslatef");
        ASSERT_GE(moves.size(), 2u);
        EXPECT_FLOAT_EQ(moves[0].args[2], 0.3f - h) << "body";
        EXPECT_FLOAT_EQ(moves[1].args[2], 0.3f) << "wheel centres";
    }
}

TEST_F(MapDrawTest, ParkedCarWearsItsDescriptionsTextureAndFourTurnedWheels) {
    town.AddParkedCar(px, py, 45.0f);
    GlRecorder gl;
    gameMap.DrawCellParkedCars(KMapMesh::CellOf(px, py));
    const size_t bind = gl.Find("glBindTexture", {GL_TEXTURE_2D, 77});
    EXPECT_EQ(gl.Find("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::body))}), bind + 1);
    const double sides[4] = {-90, 90, -90, 90};
    size_t at = bind;
    // Each wheel is moved to its mount's x and y at z 0, turned about y by -90 on even mounts and
    // 90 on odd ones, then textured, in consecutive calls.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const float* mount = town.helpers[k].pos;
        at = gl.Find("glTranslatef", {mount[0], mount[1], 0.0f}, at);
        ASSERT_NE(at, GlRecorder::npos);
        EXPECT_EQ(gl.Find("glRotatef", {sides[k], 0, 1, 0}, at), at + 1);
        EXPECT_EQ(gl.Find("glBindTexture", {GL_TEXTURE_2D, static_cast<double>(TinyTown::TextureOf(TinyTown::wheel))}, at), at + 2);
    }
    EXPECT_EQ(gl.Count("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::wheel))}), 4u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

TEST_F(MapDrawTest, ParkedCarCasterBindsNoBodyTexture) {
    town.AddParkedCar(px, py);
    GlRecorder gl;
    gameMap.DrawCellParkedCarCasters(KMapMesh::CellOf(px, py));
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 77}), 0u);
    // A car beside the player casts at level 1, so the body and all four wheels use the list after
    // their base.
    EXPECT_EQ(gl.Count("glCallList", {TinyTown::ListBase(TinyTown::body) + 1.0}), 1u);
    EXPECT_EQ(gl.Count("glCallList", {TinyTown::ListBase(TinyTown::wheel) + 1.0}), 4u);
}

// A body model without its four wheel mounts would be read out of bounds: it gets only
// the wheels it has mounts for, and none at all without mounts.
TEST_F(MapDrawTest, BodyWithTooFewWheelMountsIsDrawnWithoutReadingPastThem) {
    // Two mounts give the body and two wheels, and one mount gives one wheel; with no mounts even
    // the body is skipped.
    struct Case {
        int mounts;
        size_t bodies, wheels;
    } cases[] = {{2, 1, 2}, {1, 1, 1}, {0, 0, 0}};
    town.AddParkedCar(px, py);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mounts);
        town.helpers.resize(static_cast<size_t>(c.mounts));
        // The pointer and helperCount are set together, and the pointer is null when there are no
        // mounts.
        models.models[TinyTown::body].helpers = c.mounts ? town.helpers.data() : nullptr;
        models.models[TinyTown::body].helperCount = static_cast<uint8_t>(c.mounts);
        GlRecorder gl;
        gameMap.DrawCellParkedCars(KMapMesh::CellOf(px, py));
        gameMap.DrawCellBlobShadows(KMapMesh::CellOf(px, py));
        EXPECT_EQ(gl.Count("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::body))}), c.bodies);
        EXPECT_EQ(gl.Count("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::wheel))}), c.wheels);
        EXPECT_EQ(gl.MatrixDepth(), 0);
    }
}

TEST_F(MapDrawTest, BlobShadowIsTheBodysRectangleOnTheGround) {
    town.AddParkedCar(px + 1.0f, py + 2.0f, 15.0f);
    GlRecorder gl;
    gameMap.DrawCellBlobShadows(KMapMesh::CellOf(px + 1.0f, py + 2.0f));
    const size_t bind = gl.Find("glBindTexture", {GL_TEXTURE_2D, 88});
    EXPECT_LT(bind, gl.Find("glTranslatef", {px + 1.0f, py + 2.0f, 0.0f}));
    EXPECT_NE(gl.Find("glRotatef", {15.0f, 0, 0, 1}), GlRecorder::npos);
    // shadowRect is (x0, x1, y1, y0) = (-1, 1, 2.5, -2.5).
    const std::vector<GlCall> corners = gl.Named("glVertex3f");
    const std::vector<GlCall> uvs = gl.Named("glTexCoord2f");
    // Each row is x, y, s, t: the rectangle's corners counter-clockwise from (x0, y0), with
    // texture coordinates running from 0 to 1.
    const double expected[4][4] = {{-1, -2.5, 0, 0}, {1, -2.5, 1, 0}, {1, 2.5, 1, 1}, {-1, 2.5, 0, 1}};
    ASSERT_EQ(corners.size(), 4u);
    ASSERT_EQ(uvs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].args, (std::vector<double>{expected[i][0], expected[i][1], 0}));
        EXPECT_EQ(uvs[i].args, (std::vector<double>{expected[i][2], expected[i][3]}));
    }
    EXPECT_EQ(gl.Named("glNormal3f").at(0).args, (std::vector<double>{0, 0, 1}));
}

TEST_F(MapDrawTest, BadModelIndexShowsTheBoxAndKeepsTheMatrixStackBalanced) {
    // modelCount is one past the last model. The matrix pushed for the object is still popped, and
    // no list is called.
    gameMap.typeModel[0] = TinyTown::modelCount;
    town.AddObject(px, py);
    GlRecorder gl;
    gameMap.DrawCellObjects(KMapMesh::CellOf(px, py));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida piesiant objekta: netinkamas numeris");
    EXPECT_EQ(gl.Count("glCallList"), 0u);
    EXPECT_EQ(gl.Count("glPushMatrix"), 1u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

TEST_F(MapDrawTest, EmptyCellIssuesNothing) {
    town.AddObject(px, py);
    town.AddParkedCar(px, py);
    // The next cell index holds no records, so every method must return before issuing any OpenGL
    // call.
    const int empty = KMapMesh::CellOf(px, py) + 1;
    GlRecorder gl;
    gameMap.DrawCellObjects(empty);
    gameMap.DrawCellParkedCars(empty);
    gameMap.DrawCellObjectCasters(empty);
    gameMap.DrawCellParkedCarCasters(empty);
    gameMap.DrawCellBlobShadows(empty);
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(MapDrawTest, VisibleCellsDrawParkedCarsBeforeObjectsCellByCell) {
    const float farX = px + 250.0f; // the next cell east
    town.AddObject(px, py);
    town.AddParkedCar(px, py);
    town.AddObject(farX, py);
    town.AddParkedCar(farX, py);
    // The east cell is listed first, and the expected order follows this list, with parked cars
    // before objects within each cell.
    TinyTown::SeeCells({KMapMesh::CellOf(farX, py), KMapMesh::CellOf(px, py)});
    GlRecorder gl;
    gameMap.DrawVisibleCells();
    // Bodies are lifted to 0.3 - 0.35 and objects stand at 0; the wheels' frames and
    // the wheels themselves are placed elsewhere.
    std::vector<std::string> placed;
    for (const GlCall& call : gl.Named("glTranslatef")) {
        const char* where = call.args[0] == farX ? "east" : call.args[0] == px ? "here" : nullptr;
        if (!where) continue;
        if (call.args[2] == 0.0) placed.push_back(std::string("object ") + where);
        // 0.3f - 0.35f is computed in float, so it matches the argument recorded for a body whose
        // mounts sit at 0.35.
        if (call.args[2] == 0.3f - 0.35f) placed.push_back(std::string("car ") + where);
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"car east", "object east", "car here", "object here"}));
}

TEST_F(MapDrawTest, EnvironmentFollowsTheEye) {
    cameraX = 10.0f;
    cameraY = -20.0f;
    cameraZ = 3.0f;
    GlRecorder gl;
    gameMap.DrawEnvironment();
    // The move to the camera position is the second recorded call, and exactly one environment
    // list is called.
    EXPECT_EQ(gl.Find("glTranslatef", {10, -20, 3}), 1u);
    EXPECT_EQ(gl.Count("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::environment))}), 1u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

} // namespace
