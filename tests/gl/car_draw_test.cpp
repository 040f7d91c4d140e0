// The player car drawn into a real context, seen from straight above, and read back.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

#include "engine/GameValues.h"
#include "engine/Model.h"
#include "engine/Timer.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDesc.h"
#include "game/app/Game.h"
#include "game/shared/Settings.h"
#include "platform/glcontext.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/GlContext.h"

namespace {

// 128 pixels span the 10 world units of the view, so one pixel covers about 0.078 units.
const int size = 128;
const float viewHalf = 5.0f; // world units either side of the centre

struct Rgb {
    int r, g, b;
};

// A single texel with nearest filtering: every texture coordinate samples the same colour, so a
// drawn surface shows exactly that colour.
GLuint SolidTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const unsigned char texel[4] = {r, g, b, a};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    return id;
}

// A flat counter-clockwise rectangle facing up, in a list of its own.
void CompileRectangle(GLuint list, float x0, float y0, float x1, float y1, float z) {
    // The corners run counter-clockwise seen from +z, so with face culling on and the orthographic
    // view looking down -z, the rectangle stays visible.
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y0, z);
    glTexCoord2f(1, 0);
    glVertex3f(x1, y0, z);
    glTexCoord2f(1, 1);
    glVertex3f(x1, y1, z);
    glTexCoord2f(0, 1);
    glVertex3f(x0, y1, z);
    glEnd();
    glEndList();
}

class CarDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        ResetGameGlobals();
        // Orthographic and straight down: world x and y map linearly onto the 128 by 128 pixels,
        // and z only has to lie within -10..10.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-viewHalf, viewHalf, -viewHalf, viewHalf, -10.0, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // As the game's GL set-up leaves it.
        glEnable(GL_CULL_FACE);
        glEnableClientState(GL_VERTEX_ARRAY);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // White body, black shadow, red reflection: the expected pixel colours in the tests follow
        // from these three textures.
        desc.texture = SolidTexture(255, 255, 255, 255);
        desc.shadowTexture = SolidTexture(0, 0, 0, 255);
        envMapTexture = SolidTexture(255, 0, 0, 255);
        // Both detail levels of the body hold the same rectangle, so whichever level the drawing
        // picks gives the same picture; the wheel's two lists are reserved but nothing is compiled
        // into them.
        body.listBase = glGenLists(2);
        for (GLuint level = 0; level < 2; ++level) CompileRectangle(body.listBase + level, -1.0f, -2.0f, 1.0f, 2.0f, 0.5f);
        // The shadow is 2 wide and 5 long, longer than the 4-unit body, so a point at (0, 2) lies
        // in the shadow at heading 0 and outside it once turned by 90 degrees.
        const float rect[4] = {-1.0f, 1.0f, 2.5f, -2.5f}; // x0, x1, y1, y0
        for (int a = 0; a < 4; ++a) body.shadowRect[a] = rect[a];
        wheel.listBase = glGenLists(2);
        wheel.radius = 0.3f;
        wheel.texture = desc.texture;
        car.desc = &desc;
        car.bodyModel = &body;
        car.wheelModel = &wheel;
        for (int a = 0; a < 3; ++a) car.pos[a] = 0.0f;
        // The reflection test switches texture units itself, so the entry point must exist in this
        // context.
        activeTextureFn = reinterpret_cast<ActiveTextureFn>(wglGetProcAddress("glActiveTexture"));
        ASSERT_NE(activeTextureFn, nullptr);
    }
    void TearDown() override {
        // Puts back the globals the tests change, so each test starts with multitexture off and no
        // reflection texture.
        car.marksA.Destroy();
        multiTexture = false;
        activeTextureFn = nullptr;
        envMapTexture = 0;
        ResetGameGlobals();
    }

    // Maps a world point to its pixel, e.g. x = 3.3 gives (8.3 / 10) * 128 = 106.24, column 106;
    // only points with x and y in [-5, 5) fall inside the buffer, at 3 bytes per pixel.
    Rgb PixelAt(float x, float y) const {
        const std::vector<unsigned char> pixels = gl.ReadPixels();
        const int px = static_cast<int>((x + viewHalf) / (2 * viewHalf) * size);
        const int py = static_cast<int>((y + viewHalf) / (2 * viewHalf) * size);
        const unsigned char* p = &pixels[(static_cast<size_t>(py) * size + px) * 3];
        return {p[0], p[1], p[2]};
    }

    static GLint Integer(GLenum what) {
        GLint value = 0;
        glGetIntegerv(what, &value);
        return value;
    }

    GlContext gl{size, size};
    BoxRecorder boxes;
    KCarDesc desc{};
    KModel body, wheel;
    KCar car;
};

TEST_F(CarDrawTest, TheReflectionLayerIsDrawnOnlyWithMultitexture) {
    struct {
        bool multi;
        Rgb body;
    } cases[] = {{false, {255, 255, 255}}, {true, {255, 0, 0}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.multi);
        multiTexture = k.multi;
        // A blue clear marks the pixels the car leaves untouched, which the check at x = 3 relies
        // on.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const GLint depth = Integer(GL_MODELVIEW_STACK_DEPTH);
        car.Draw();
        const Rgb seen = PixelAt(0.0f, 0.0f);
        EXPECT_EQ(seen.r, k.body.r);
        EXPECT_EQ(seen.g, k.body.g);
        EXPECT_EQ(seen.b, k.body.b);
        EXPECT_EQ(PixelAt(3.0f, 0.0f).b, 255) << "nothing drawn beside the car";
        // After drawing, the matrix stack is back at its depth, unit 0 is active, unit 1 has
        // texturing and coordinate generation off, and unit 0 still textures.
        EXPECT_EQ(Integer(GL_MODELVIEW_STACK_DEPTH), depth);
        EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
        activeTextureFn(GL_TEXTURE1);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
        activeTextureFn(GL_TEXTURE0);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(CarDrawTest, TheBlobShadowLiesUnderTheCarAndTurnsWithIt) {
    struct {
        float heading;
        float darkX, darkY;   // inside the rectangle
        float lightX, lightY; // outside it
    } cases[] = {{0.0f, 0.0f, 2.0f, 2.0f, 0.0f}, {90.0f, 2.0f, 0.0f, 0.0f, 2.0f}};
    // With blending on, the shadow's texture mixes with the white cleared background, so dark
    // means red below 20 and untouched means 255.
    glEnable(GL_BLEND);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.heading);
        glClear(GL_COLOR_BUFFER_BIT);
        car.heading = k.heading;
        car.DrawEffects();
        EXPECT_LT(PixelAt(k.darkX, k.darkY).r, 20);
        EXPECT_EQ(PixelAt(k.lightX, k.lightY).r, 255);
    }
}

TEST_F(CarDrawTest, LaidTyreMarksAreDrawnWithTheEffects) {
    glEnable(GL_BLEND);
    car.marksA.Create(8, desc.shadowTexture);
    // The mark is a strip from x = 3 to 3.6 and y = -3 to 3: (3.3, 0) falls inside it, (4.2, 0)
    // beside it.
    car.marksA.BeginMark(3.0f, -3.0f, 3.6f, -3.0f);
    timer.frameTime = 0.01f;
    car.marksA.ExtendMark(3.0f, 3.0f, 3.6f, 3.0f);
    car.DrawEffects();
    EXPECT_LT(PixelAt(3.3f, 0.0f).r, 20);
    EXPECT_EQ(PixelAt(4.2f, 0.0f).r, 255);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
