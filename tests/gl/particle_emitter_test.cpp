// Emitters drawn into OpenGL's feedback buffer, which tells how many quads were drawn
// and where, with the game-wide generator seeded.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/ParticleEmitter.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"

namespace {

// Tests the particle emitter by drawing it in GL feedback mode under an orthographic view 200
// units wide, which lets the returned vertices be turned back into world positions and counted as
// quads. SetUp resets the matrices, the shared camera angles and frameTime, then seeds the
// game-wide generator with 5 so each test gets the same random draws. Frame sets frameTime, runs
// one UpdateAndDraw in feedback mode, and passes the buffer to Quads, which rebuilds each quad's
// centre and half edge. The tests cover stream timing, burst flight and growth, height gain, empty
// types, random ranges, refusals, and freeing the quad display list.
const float viewHalf = 100.0f; // world units either side of the centre
const float origin[3] = {1.0f, 2.0f, 0.0f};
const float target[3] = {3.0f, 2.0f, 0.0f};

struct Quad {
    float x, y;     // centre in world units
    float halfEdge; // from the centre to a side
};

class ParticleEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The same half-width on every axis keeps all particles inside the clip volume, so none
        // are dropped from feedback.
        glOrtho(-viewHalf, viewHalf, -viewHalf, viewHalf, -viewHalf, viewHalf);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // These are game-wide values, so they are reset here to keep one test's settings from
        // carrying into the next.
        cameraYaw = cameraPitch = 0.0f;
        frameTime = 0.0f;
        GameSrand(5);
    }
    void TearDown() override { emitter.Destroy(); }

    // Size 1, speed 1, accel 0.5 and spread 0.4 are shared by all tests; only count, lifetime and
    // burst vary.
    static KParticleType Type(int count, float lifetime, bool burst) {
        KParticleType type;
        type.count = count;
        type.size = 1.0f;
        type.speed = 1.0f;
        type.accel = 0.5f;
        type.spread = 0.4f;
        type.lifetime = lifetime;
        type.burst = burst;
        return type;
    }

    // One frame of the emitter after `step` seconds: the quads it drew.
    std::vector<Quad> Frame(float step) {
        frameTime = step;
        // Holds 65536 floats, and GL_3D gives x, y and z for each vertex.
        std::vector<GLfloat> feedback(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
        glRenderMode(GL_FEEDBACK);
        emitter.UpdateAndDraw();
        // Returns the number of floats written, or a negative value if the buffer overflowed, in
        // which case Quads finds nothing.
        const GLint used = glRenderMode(GL_RENDER);
        return Quads(feedback, used);
    }

    // Polygons in feedback may be the quad or its two triangles; their vertices are
    // gathered four distinct corners at a time.
    std::vector<Quad> Quads(const std::vector<GLfloat>& feedback, GLint used) {
        std::vector<std::pair<float, float>> corners;
        std::vector<Quad> quads;
        for (GLint i = 0; i < used;) {
            const GLint token = static_cast<GLint>(feedback[i++]);
            if (token == GL_PASS_THROUGH_TOKEN) {
                // A pass-through token is followed by a single value, which is skipped.
                ++i;
                continue;
            }
            ExpectPolygon(token);
            // A polygon token is followed by its vertex count and then three floats for each
            // vertex.
            const int vertices = static_cast<int>(feedback[i++]);
            for (int v = 0; v < vertices; ++v, i += 3) {
                const std::pair<float, float> corner = {ToWorld(feedback[i], gl.width), ToWorld(feedback[i + 1], gl.height)};
                bool seen = false;
                for (const auto& known : corners)
                    seen = seen || (std::fabs(known.first - corner.first) < 1e-3f && std::fabs(known.second - corner.second) < 1e-3f);
                if (!seen) corners.push_back(corner);
            }
            if (corners.size() == 4) {
                Quad quad = {0, 0, 0};
                for (const auto& c : corners) {
                    quad.x += c.first / 4;
                    quad.y += c.second / 4;
                }
                // For a square, the distance from centre to corner divided by √2 is the half edge;
                // corners at (±1, ±1) give a centre of 0, a distance of √2 and a halfEdge of 1.
                quad.halfEdge = std::hypot(corners[0].first - quad.x, corners[0].second - quad.y) / std::sqrt(2.0f);
                quads.push_back(quad);
                corners.clear();
            }
        }
        return quads;
    }

    static void ExpectPolygon(GLint token) { EXPECT_EQ(token, GL_POLYGON_TOKEN); }
    // Maps window coordinates linearly onto -100 to 100; a point a quarter of the way across maps
    // to -50.
    static float ToWorld(float window, int size) { return window / size * 2 * viewHalf - viewHalf; }

    GlContext gl;
    BoxRecorder boxes;
    KParticleEmitter emitter;
};

TEST_F(ParticleEmitterTest, StreamShowsOneMoreParticleEachLifetimeShare) {
    const KParticleType type = Type(4, 1.0f, false);
    emitter.Create(&type, origin, target);
    emitter.Start();
    EXPECT_EQ(Frame(0.0f).size(), 1u);
    // The frame times add up to 0, 0.26, 0.51, 0.76 and 1.01, and a particle is added at each
    // quarter of the 1-second lifetime.
    EXPECT_EQ(Frame(0.26f).size(), 2u);
    EXPECT_EQ(Frame(0.25f).size(), 3u);
    EXPECT_EQ(Frame(0.25f).size(), 4u); // t = 0.76
    EXPECT_EQ(Frame(0.25f).size(), 4u);
    emitter.Stop();                     // each goes at its next rebirth
    EXPECT_EQ(Frame(0.25f).size(), 3u); // t = 1.26
    EXPECT_EQ(Frame(0.25f).size(), 2u);
    EXPECT_EQ(Frame(0.25f).size(), 1u);
    EXPECT_EQ(Frame(0.25f).size(), 0u);
}

TEST_F(ParticleEmitterTest, StreamNeverStartedShowsNothing) {
    const KParticleType type = Type(4, 1.0f, false);
    emitter.Create(&type, origin, target);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Frame(0.2f).size(), 0u);
}

// The draws come in the order vx, vy, vz, az, rotation for each particle, with
// r = rand / 32000; the flight has no one-half on its t squared term.
TEST_F(ParticleEmitterTest, BurstParticleFliesAndGrowsByTheRule) {
    const KParticleType type = Type(3, 1.0f, true);
    emitter.Create(&type, origin, target);
    // Seeding again gives the expected values the same seed-5 sequence that the emitter's
    // particles were drawn from.
    GameSrand(5);
    struct Flight {
        float vx, vy;
    };
    std::vector<Flight> expected;
    for (int i = 0; i < 3; ++i) {
        const float vx = (GameRand() / 32000.0f - 0.5f) * type.spread + (target[0] - origin[0]);
        const float vy = (GameRand() / 32000.0f - 0.5f) * type.spread;
        GameRand(); // vz
        GameRand(); // az
        GameRand(); // rotation
        expected.push_back({vx, vy});
    }
    for (float t : {0.5f, 1.5f, 3.0f}) {
        // The step brings emitter.time up to t. At t = 3, for example, the half edge is expected
        // to be 1·1·(1 + 1.5) = 2.5.
        const std::vector<Quad> quads = Frame(t - emitter.time);
        ASSERT_EQ(quads.size(), 3u) << t; // burst particles keep flying after their lifetime
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(quads[i].x, origin[0] + expected[i].vx * t, 0.02f);
            EXPECT_NEAR(quads[i].y, origin[1] + expected[i].vy * t, 0.02f);
            EXPECT_NEAR(quads[i].halfEdge, type.size * type.size * (type.size + 0.5f * t), 0.02f);
        }
    }
    // Start is never called, yet the burst is drawn, and the emitter is still not running at the
    // end.
    EXPECT_FALSE(emitter.running);
}

TEST_F(ParticleEmitterTest, HeightGainsAccelTimesTSquared) {
    KParticleType type = Type(1, 1.0f, true);
    type.spread = 0.0f;
    const float flat[3] = {0.0f, 0.0f, 0.0f};
    emitter.Create(&type, flat, flat);
    cameraPitch = 0.0f;
    // A rotation of -90 degrees about x sends world z to screen y, so y' = z.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f); // look along y, so height shows as screen y
    const std::vector<Quad> quads = Frame(2.0f);
    ASSERT_EQ(quads.size(), 1u);
    // With origin equal to target and no spread, after 2 s the height is accel·t² = 0.5·4 = 2.
    EXPECT_NEAR(quads[0].y, type.accel * 4.0f, 0.02f);
}

TEST_F(ParticleEmitterTest, EmptyOrLifelessTypesDrawNothing) {
    const KParticleType types[] = {Type(0, 0.0f, false), Type(4, 0.0f, false), Type(0, 1.0f, true),
                                   Type(-3, 1.0f, false)};
    for (const KParticleType& type : types) {
        KParticleEmitter empty;
        // The swap puts a fresh emitter into the fixture member for each type; TearDown destroys
        // whatever is left there.
        std::swap(empty, emitter);
        emitter.Create(&type, origin, target);
        emitter.Start();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Frame(0.3f).size(), 0u);
        emitter.Destroy();
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ParticleEmitterTest, RandomSpreadStaysWithinItsRange) {
    KParticleType type = Type(500, 1.0f, true);
    type.speed = 0.0f;
    type.spread = 1.0f;
    type.accel = 0.0f;
    emitter.Create(&type, origin, target);
    for (int i = 0; i < type.count; ++i) {
        const KParticle& p = emitter.particles[i];
        for (float v : {p.vx, p.vy, p.vz, p.az}) {
            EXPECT_GE(v, -0.5f);
            // r = rand/32000, with rand at most 32767 as this bound takes it, so r - 0.5 lies
            // between -0.5 and about 0.524.
            EXPECT_LE(v, 32767 / 32000.0f - 0.5f + 1e-6f);
        }
        EXPECT_GE(p.rotation, 0.0f);
        EXPECT_LE(p.rotation, 32767 / 32000.0f * 360.0f + 1e-3f);
    }
}

TEST_F(ParticleEmitterTest, RefusesWhatCannotBeDone) {
    // Start before Create records one message box, and Create with a null type records a second.
    emitter.Start();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Bandoma paleisti nesukurta particla!");
    emitter.Create(nullptr, origin, target);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "Nerastas bazinis particlas");
    EXPECT_EQ(Frame(0.1f).size(), 0u);

    const KParticleType type = Type(2, 1.0f, false);
    emitter.Create(&type, origin, target);
    testing::internal::CaptureStdout();
    // A second Create on an emitter that already exists only prints a message to standard output.
    emitter.Create(&type, origin, target);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "  Particla bandoma sukurti antra karta!\n");
    emitter.Destroy();
    EXPECT_FALSE(emitter.created);
    EXPECT_EQ(emitter.particles, nullptr);
}

// Every emitter the player car makes is destroyed at shutdown; its quad must not stay
// behind as a display list of nobody's.
TEST_F(ParticleEmitterTest, DestroyDeletesTheQuadList) {
    const KParticleType type = Type(2, 1.0f, true);
    emitter.Create(&type, origin, target);
    const GLuint list = emitter.quadList;
    ASSERT_TRUE(glIsList(list));
    emitter.Destroy();
    EXPECT_FALSE(glIsList(list));
    EXPECT_EQ(emitter.quadList, 0u);
    emitter.Destroy(); // a second Destroy finds nothing to free
    EXPECT_FALSE(emitter.created);
}

} // namespace
