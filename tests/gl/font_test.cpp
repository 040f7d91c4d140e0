// The bitmap font in a real GL context: one list per code 32..254, Baltic letters
// with their marks, raster advance, bytes without a glyph, and text blocks drawn
// 19 units apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/GameValues.h"
#include "engine/TextBlock.h"
#include "platform/boxes.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"
#include "support/TempFolder.h"

namespace {

// Lit pixel count and the highest and lowest lit rows; with nothing lit top stays -1 and bottom
// stays 1 << 30.
struct LitArea {
    int count = 0;
    int top = -1;
    int bottom = 1 << 30;
};

// Each test gets a 256 x 128 GL context whose device context is made the global one the font
// selects into.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.Ready());
        hDC = context.Dc();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per pixel, origin at the bottom left, so raster positions are window pixels.
        glOrtho(0, context.width, 0, context.height, 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override {
        testFont.Delete();
        // Clears the global so it does not keep the context's device context after the test.
        hDC = nullptr;
    }

    // Draws the text in white on black with its baseline at (x, y) and measures it.
    LitArea Draw(const char* text, float x = 20, float y = 40) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glRasterPos2f(x, y);
        testFont.Print(text);
        glFinish();
        const std::vector<unsigned char> pixels = context.ReadPixels();
        LitArea area;
        for (int row = 0; row < context.height; ++row)
            for (int column = 0; column < context.width; ++column)
                if (pixels[(static_cast<size_t>(row) * context.width + column) * 3] > 128) {
                    ++area.count;
                    area.top = std::max(area.top, row);
                    area.bottom = std::min(area.bottom, row);
                }
        return area;
    }

    // The raster x after printing, so each glyph's bitmap advance can be read without looking at
    // pixels.
    float RasterXAfter(const char* text, float x = 10) {
        glRasterPos2f(x, 10);
        testFont.Print(text);
        GLfloat position[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        return position[0];
    }

    GlContext context{256, 128};
    BoxRecorder recorder;
    KFont testFont;
};

TEST_F(FontTest, MakesOneListPerCodeAndDeletesThem) {
    ASSERT_TRUE(testFont.CreateDefault());
    EXPECT_TRUE(testFont.created);
    for (int k = 0; k < KFont::glyphCount; ++k) ASSERT_TRUE(glIsList(testFont.listBase + k)) << k;
    testFont.Delete();
    EXPECT_FALSE(testFont.created);
    for (int k = 0; k < KFont::glyphCount; ++k) ASSERT_FALSE(glIsList(testFont.listBase + k)) << k;
    testFont.Delete(); // a second time does nothing
    // Deleting an already deleted font must not make GL report an error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FontTest, CreatingAgainReleasesTheFirstLists) {
    ASSERT_TRUE(testFont.Create(12, "Tunga"));
    const GLuint first = testFont.listBase;
    ASSERT_TRUE(testFont.Create(12, "Tunga"));
    const GLuint second = testFont.listBase;
    for (int k = 0; k < KFont::glyphCount; ++k) {
        const GLuint list = first + k;
        if (glIsList(list)) {
            // Lists of the first creation may survive only as lists the second one reused.
            EXPECT_TRUE(list >= second && list < second + KFont::glyphCount) << list;
        }
    }
}

TEST_F(FontTest, FailureHoldsNothing) {
    // glGenLists hands out the lowest free block, so deleting it again shows where Create would
    // place its lists.
    const GLuint probe = glGenLists(KFont::glyphCount); // where Create's lists will go
    glDeleteLists(probe, KFont::glyphCount);
    hDC = nullptr; // no device context to select the font into
    EXPECT_FALSE(testFont.CreateDefault());
    EXPECT_FALSE(testFont.created);
    for (int k = 0; k < KFont::glyphCount; ++k) ASSERT_FALSE(glIsList(probe + k)) << k;
    // Printing with a font that failed must draw nothing.
    EXPECT_EQ(Draw("Abc").count, 0);
}

// A Baltic letter and its base letter: the letter's mark lies above or below the
// base letter's extent, so the byte reached the right glyph.
struct MarkCase {
    const char* name;
    char base;
    unsigned char letter; // code page 1257
    bool markAbove;
};

// The font fixture, run once per letter in the list below.
class FontMarkTest : public FontTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(FontMarkTest, LetterDrawsWithItsMark) {
    const MarkCase& c = GetParam();
    ASSERT_TRUE(testFont.CreateDefault());
    const char base[2] = {c.base, 0};
    const char letter[2] = {static_cast<char>(c.letter), 0};
    const LitArea plain = Draw(base);
    const LitArea marked = Draw(letter);
    ASSERT_GT(plain.count, 0);
    EXPECT_GT(marked.count, plain.count);
    if (c.markAbove) {
        EXPECT_GT(marked.top, plain.top);
    } else {
        EXPECT_LT(marked.bottom, plain.bottom);
    }
}

// Each case is named after its name field in the test output.
INSTANTIATE_TEST_SUITE_P(Letters, FontMarkTest,
                         ::testing::Values(MarkCase{"LithuanianZCaron", 'Z', 0xDE, true},
                                           MarkCase{"LithuanianEDot", 'e', 0xEB, true},
                                           MarkCase{"LithuanianAOgonek", 'a', 0xE0, false},
                                           MarkCase{"LatvianNCedilla", 'n', 0xF2, false},
                                           MarkCase{"LatvianAMacron", 'a', 0xE2, true}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

TEST_F(FontTest, GlyphsMoveTheRasterPosition) {
    ASSERT_TRUE(testFont.CreateDefault());
    const float afterA = RasterXAfter("A");
    // One A must advance more than 3 pixels, and two must advance exactly twice as far.
    EXPECT_GT(afterA, 10 + 3);
    EXPECT_FLOAT_EQ(RasterXAfter("AA"), 10 + 2 * (afterA - 10));
    const float afterSpace = RasterXAfter(" ");
    EXPECT_GT(afterSpace, 10);
    // A code that code page 1257 leaves unassigned moves as a space and draws nothing.
    ASSERT_EQ(Cp1257ToUnicode(0xA1), 0u);
    // 0xA1 must advance by the width of a space yet light no pixel.
    EXPECT_FLOAT_EQ(RasterXAfter("\xA1"), afterSpace);
    EXPECT_EQ(Draw("\xA1").count, 0);
}

TEST_F(FontTest, BytesWithoutGlyphCallNoOtherList) {
    // Lists just below and just above the font's would be called by bytes 1..31 and
    // 255 if they reached glCallLists; each moves the raster position far.
    const GLuint below = glGenLists(KFont::firstCode);
    ASSERT_TRUE(testFont.CreateDefault());
    ASSERT_EQ(testFont.listBase, below + KFont::firstCode);
    const GLuint above = glGenLists(1);
    ASSERT_EQ(above, testFont.listBase + KFont::glyphCount);
    for (GLuint list = below; list < below + KFont::firstCode; ++list) {
        glNewList(list, GL_COMPILE);
        // An empty bitmap that moves the raster 100 pixels, so any call to these lists shifts the
        // result.
        glBitmap(0, 0, 0, 0, 100, 0, nullptr);
        glEndList();
    }
    glNewList(above, GL_COMPILE);
    glBitmap(0, 0, 0, 0, 100, 0, nullptr);
    glEndList();

    // The literal is split so that \x09 ends before the A; written together, \x09A would be read
    // as one hex escape. Tab, 0xFF and 0x01 must add nothing to the advance of A.
    EXPECT_FLOAT_EQ(RasterXAfter("\x09" "A\xFF\x01"), RasterXAfter("A"));
    glDeleteLists(below, KFont::firstCode);
    glDeleteLists(above, 1);
}

// The raster positions of every glyph drawn while fn runs, in window coordinates.
template <typename Fn>
std::vector<std::pair<float, float>> GlyphPositions(Fn fn) {
    std::vector<GLfloat> buffer(8192);
    // In GL_2D feedback every glyph's bitmap becomes three floats: the token, then the raster x
    // and y.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    fn();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<std::pair<float, float>> positions;
    // Stops before a trailing entry that is cut short.
    for (GLint i = 0; i + 2 < used; i += 3) {
        EXPECT_EQ(buffer[i], GL_BITMAP_TOKEN);
        positions.emplace_back(buffer[i + 1], buffer[i + 2]);
    }
    return positions;
}

TEST_F(FontTest, PrintfCutsAt259Characters) {
    ASSERT_TRUE(testFont.CreateDefault());
    const std::string text(300, 'A');
    const auto positions = GlyphPositions([&] {
        glRasterPos2f(0, 10);
        testFont.Printf("%s", text.c_str());
    });
    // Printf keeps only the first 259 of the 300 characters.
    EXPECT_EQ(positions.size(), 259u);
    EXPECT_TRUE(GlyphPositions([&] {
                    glRasterPos2f(0, 10);
                    // A null format and a null text both return without drawing.
                    testFont.Printf(nullptr);
                    testFont.Print(nullptr);
                }).empty());
}

TEST_F(FontTest, TextBlockLinesAreNineteenUnitsApart) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 0, 768, 1, -1);
    // The viewport matches the 1024 x 768 projection, so feedback positions are in the same units
    // as Draw's arguments.
    glViewport(0, 0, 1024, 768); // window coordinates are the 2D pass's units
    // Here the glyphs come from the global font rather than the fixture's, so it is created and
    // deleted around the block draw.
    ASSERT_TRUE(font.CreateDefault());
    TempFolder folder;
    const std::string path = folder.Write("text.txt", "Ab\nCd\nEf\n");
    KTextBlock block;
    block.Load(path.c_str());
    ASSERT_EQ(block.count, 3);
    const auto positions = GlyphPositions([&] { block.Draw(200, 700); });
    // Cleanup comes before the asserts, because a failing ASSERT returns at once and would skip
    // it.
    font.Delete();
    block.Clear();
    ASSERT_EQ(positions.size(), 6u);
    // Each line starts 19 units below the one before it: 700, 681, 662.
    const float lineY[] = {700, 681, 662};
    for (int line = 0; line < 3; ++line) {
        EXPECT_FLOAT_EQ(positions[line * 2].first, 200) << line;
        EXPECT_FLOAT_EQ(positions[line * 2].second, lineY[line]) << line;
        // The second glyph of each line lies to the right of the first, on the same baseline.
        EXPECT_GT(positions[line * 2 + 1].first, 200) << line;
        EXPECT_FLOAT_EQ(positions[line * 2 + 1].second, lineY[line]) << line;
    }
    EXPECT_TRUE(recorder.boxes().empty());
}

} // namespace
