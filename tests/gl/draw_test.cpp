/*
 * Checks the shape functions of the draw module by recording what they send to GL instead of
 * looking at pixels, and a few of them also by rendering. Feed switches GL to feedback mode, runs
 * a draw call, and turns each line or polygon entry back into object coordinates, colours and
 * texture coordinates. Points and Round reduce those vertices to sets of rounded positions, so
 * tests compare corners without caring about order or float noise. The last tests render real
 * pixels with depth, culling and lighting and read them back through the fixture's context.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/Draw.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"

namespace {

// One vertex from the feedback buffer, already mapped back to object units, with its colour and
// texture coordinates.
struct FedVertex {
    float x, y, z;
    float r, g, b;
    float s, t;
};

// One line segment or polygon as GL reported it; a fan or strip comes back as several of these.
struct FedPrimitive {
    bool line; // else a polygon
    std::vector<FedVertex> vertices;
};

// Orthographic box -2..2 on every axis over the 256 x 256 viewport, so that window
// coordinates turn back into object coordinates exactly.
class DrawTest : public ::testing::Test {
protected:
    // Both matrices are reset on every test, so a test that turns the modelview leaves nothing
    // behind for the next one.
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // What draw sends down the pipeline, in object units divided by scale.
    std::vector<FedPrimitive> Feed(const std::function<void()>& draw, float scale = 1.0f) {
        // Room for 200000 floats; with GL_3D_COLOR_TEXTURE each vertex takes 11 (3 position, 4
        // colour, 4 texture).
        std::vector<GLfloat> buffer(200000);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glPushMatrix();
        // Scaling before drawing lets large shapes fit inside the -2..2 box, since vertices
        // outside it would be clipped away before feedback reports them.
        glScalef(scale, scale, scale);
        draw();
        glPopMatrix();
        // Going back to render mode returns how many floats the feedback filled.
        const GLint used = glRenderMode(GL_RENDER);
        std::vector<FedPrimitive> primitives;
        for (GLint i = 0; i < used;) {
            const GLfloat token = buffer[i++];
            int vertexCount = 0;
            FedPrimitive primitive{false, {}};
            // A line entry is always followed by exactly two vertices; a polygon entry carries its
            // own vertex count first.
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                primitive.line = true;
                vertexCount = 2;
            } else if (token == GL_POLYGON_TOKEN) {
                vertexCount = static_cast<int>(buffer[i++]);
            } else {
                // Points, bitmaps and pass-through markers are not expected from these shapes, and
                // parsing cannot skip them safely, so it stops here.
                ADD_FAILURE() << "unexpected token " << token;
                break;
            }
            for (int v = 0; v < vertexCount; ++v, i += 11) {
                const GLfloat* f = &buffer[i];
                // Window x is (object + 2) * 64 on 256 pixels, so a window x of 204.8 gives 1.2,
                // and with scale 0.01 that is 120. Window depth is 0.5 - z / 4 for this box, hence
                // (0.5 - depth) * 4. Colour alpha at f[6] and texture r, q at f[9], f[10] are
                // skipped.
                primitive.vertices.push_back({(f[0] / 64.0f - 2.0f) / scale, (f[1] / 64.0f - 2.0f) / scale,
                                              (0.5f - f[2]) * 4.0f / scale, f[3], f[4], f[5], f[7], f[8]});
            }
            primitives.push_back(primitive);
        }
        return primitives;
    }

    // Distinct rounded positions of every vertex.
    static std::set<std::tuple<float, float, float>> Points(const std::vector<FedPrimitive>& primitives) {
        std::set<std::tuple<float, float, float>> points;
        for (const FedPrimitive& p : primitives)
            for (const FedVertex& v : p.vertices) points.insert({Round(v.x), Round(v.y), Round(v.z)});
        return points;
    }

    static float Round(float value) {
        // Rounds to three decimals: 0.12349 becomes 0.123, so 0.99999 and 1.00001 both compare as
        // 1.
        const float rounded = std::round(value * 1000.0f) / 1000.0f;
        return rounded == 0.0f ? 0.0f : rounded; // no -0
    }

    GlContext gl;
    BoxRecorder boxes;
};

TEST_F(DrawTest, SquareAndRectangleSpanTheirHalfSizesWithTextureCornersMatching) {
    const std::vector<FedPrimitive> square = Feed([] { DrawSquare(2); });
    std::set<std::tuple<float, float, float, float>> corners;
    for (const FedPrimitive& p : square)
        for (const FedVertex& v : p.vertices) corners.insert({Round(v.x), Round(v.y), Round(v.s), Round(v.t)});
    const std::set<std::tuple<float, float, float, float>> expected = {
        {-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    EXPECT_EQ(corners, expected);

    // The 240 x 120 rectangle is drawn at scale 0.01 to fit the box; Feed divides the scale back
    // out.
    const auto rectangle = Points(Feed([] { DrawRectangle(240, 120); }, 0.01f));
    const std::set<std::tuple<float, float, float>> rectangleCorners = {
        {-120, -60, 0}, {120, -60, 0}, {120, 60, 0}, {-120, 60, 0}};
    EXPECT_EQ(rectangle, rectangleCorners);
}

TEST_F(DrawTest, FlatShapesSendTheirPrimitivesWithPointsOnTheCircle) {
    const std::vector<FedPrimitive> circle = Feed([] { DrawCircle(1, 4); });
    EXPECT_EQ(circle.size(), 4u); // the loop closes itself
    const std::set<std::tuple<float, float, float>> rim = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    EXPECT_EQ(Points(circle), rim);

    const std::vector<FedPrimitive> disc = Feed([] { DrawDisc(1, 4); });
    // A fan of six vertices reaches feedback as four triangles.
    EXPECT_EQ(disc.size(), 4u); // centre and five rim points, the last repeating the first
    std::set<std::tuple<float, float, float>> discPoints = rim;
    discPoints.insert({0, 0, 0});
    EXPECT_EQ(Points(disc), discPoints);

    const std::vector<FedPrimitive> ring = Feed([] { DrawRing(1, 2, 4); });
    // Four segments between two rims give eight triangles over four inner and four outer points.
    EXPECT_EQ(ring.size(), 8u);
    EXPECT_EQ(Points(ring).size(), 8u);

    const std::vector<FedPrimitive> outline = Feed([] { DrawSquareOutline(2); });
    EXPECT_EQ(outline.size(), 4u);
    EXPECT_EQ(Points(outline).size(), 4u);
}

TEST_F(DrawTest, WireCubeDrawsEachOfTheTwelveEdgesOnce) {
    const std::vector<FedPrimitive> lines = Feed([] { DrawWireCube(2); });
    ASSERT_EQ(lines.size(), 12u);
    std::set<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>> edges;
    for (const FedPrimitive& line : lines) {
        auto a = std::make_tuple(Round(line.vertices[0].x), Round(line.vertices[0].y), Round(line.vertices[0].z));
        auto b = std::make_tuple(Round(line.vertices[1].x), Round(line.vertices[1].y), Round(line.vertices[1].z));
        const int differing = (std::get<0>(a) != std::get<0>(b)) + (std::get<1>(a) != std::get<1>(b)) +
                              (std::get<2>(a) != std::get<2>(b));
        EXPECT_EQ(differing, 1) << "not an edge";
        // Each edge is stored with its smaller end first, so an edge drawn twice in opposite
        // directions still counts once and the set stays below 12.
        edges.insert({std::min(a, b), std::max(a, b)});
    }
    EXPECT_EQ(edges.size(), 12u);
}

TEST_F(DrawTest, AxesCarryTicksFromMinusSizeBelowSizeAndLeaveTheColourBlue) {
    const std::vector<FedPrimitive> lines = Feed([] { DrawAxes(1, 4); });
    // Three axes first, then eight tick positions times six ticks each.
    ASSERT_EQ(lines.size(), 3u + 8u * 6u);
    std::vector<float> xTicks;
    for (size_t i = 3; i < lines.size(); ++i) {
        const FedVertex& a = lines[i].vertices[0];
        const FedVertex& b = lines[i].vertices[1];
        const float length = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
        EXPECT_NEAR(length, 0.1f, 1e-4f);
        // Only red ticks that run along y are kept, which are the ones standing on the x axis, in
        // the order drawn.
        if (a.r == 1.0f && a.y != b.y) xTicks.push_back(Round(a.x));
    }
    // With size 1 and count 4 the step is 0.25, from -1 up to but not including 1.
    EXPECT_EQ(xTicks, (std::vector<float>{-1, -0.75f, -0.5f, -0.25f, 0, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(lines[0].vertices[0].r, 1.0f);
    EXPECT_EQ(lines[1].vertices[0].g, 1.0f);
    EXPECT_EQ(lines[2].vertices[0].b, 1.0f);
    // The axes end with the blue one, and the current colour stays blue afterwards.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 0.0f);
    EXPECT_EQ(colour[1], 0.0f);
    EXPECT_EQ(colour[2], 1.0f);
}

TEST_F(DrawTest, AxesWithACountThatGivesNoStepStillReturn) {
    // A negative count gives a negative step, and for 1 << 30 the step of about 9.3e-10 is far
    // below the float spacing near 1, so a tick loop could never reach its end; only the three
    // axes may come out.
    EXPECT_EQ(Feed([] { DrawAxes(1, -4); }).size(), 3u);
    EXPECT_EQ(Feed([] { DrawAxes(1, 1 << 30); }).size(), 3u);
}

TEST_F(DrawTest, SolidCubesLeaveTheMatrixAsTheyFoundIt) {
    // A modelview that is not the identity, so a cube that loaded the identity instead of popping
    // would show up as a difference.
    glTranslatef(0.25f, -0.5f, 0.1f);
    glRotatef(33.0f, 1.0f, 2.0f, 3.0f);
    GLfloat before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    for (auto draw : {DrawTexturedCube, DrawColouredCube}) {
        draw(1.0f);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], before[i], 1e-5f) << i;
    }
}

// Reads the pixel at the centre of the viewport.
std::vector<unsigned char> CentrePixel(const GlContext& gl) {
    const std::vector<unsigned char> pixels = gl.ReadPixels();
    // ReadPixels rows hold 3 bytes per pixel; for 256 x 256 the centre is at (128 * 256 + 128) * 3
    // = 98688.
    const size_t at = (static_cast<size_t>(gl.height / 2) * gl.width + gl.width / 2) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

TEST_F(DrawTest, ColouredCubeShowsRedGreenAndBlueAlongItsAxes) {
    glEnable(GL_DEPTH_TEST);
    struct View {
        float angle, x, y;
        std::vector<unsigned char> colour;
    } views[] = {{0, 0, 1, {0, 0, 255}}, {-90, 0, 1, {255, 0, 0}}, {90, 0, 1, {255, 0, 0}},
                 {90, 1, 0, {0, 255, 0}}, {-90, 1, 0, {0, 255, 0}}, {180, 0, 1, {0, 0, 255}}};
    for (const View& view : views) {
        // A grey background, so a missing face does not read as black or as one of the face
        // colours.
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glRotatef(view.angle, view.x, view.y, 0);
        DrawColouredCube(1.0f);
        EXPECT_EQ(CentrePixel(gl), view.colour) << view.angle << " about " << view.x << "," << view.y;
    }
    glDisable(GL_DEPTH_TEST);
}

TEST_F(DrawTest, CubeFacesFacingTheViewerAreFrontFacingAndLitByTheirNormals) {
    // Back faces culled and a light from the viewer: a face wound or turned inwards
    // would leave a hole or a dark patch.
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // A directional light along +z, pointing from the viewer into the scene.
    const GLfloat fromViewer[4] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, fromViewer);
    const GLfloat none[4] = {0, 0, 0, 1};
    // No global ambient, so a face is lit only when its normal points towards the light.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glClearColor(0, 0, 0, 1);
    // The turn of 180 degrees shows the three faces the first view hides.
    for (float turn : {0.0f, 180.0f}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glRotatef(turn, 0, 1, 0);
        glRotatef(30, 1, 0, 0);
        glRotatef(40, 0, 1, 0);
        DrawTexturedCube(2.0f);
        const std::vector<unsigned char> pixels = gl.ReadPixels();
        int lit = 0;
        for (int y = 96; y < 160; ++y) // the middle, always inside the cube's outline
            for (int x = 96; x < 160; ++x) lit += pixels[(static_cast<size_t>(y) * gl.width + x) * 3] > 40;
        EXPECT_EQ(lit, 64 * 64) << "turn " << turn;
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

} // namespace
