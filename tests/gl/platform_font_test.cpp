// The GDI font calls of the platform layer: selection, deletion and bitmap lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/font.h"
#include "support/GlContext.h"

namespace {

// Every font the tests compare is made here, so two fonts differ only in face and, if asked,
// height; a negative height asks GDI for the character height in pixels, 12 by default, rather
// than the cell height.
HFONT MakeFont(const char* face, int height = -12) {
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, BALTIC_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Each test runs with a 128 by 64 GlContext; SetUp stops the test before any GL call when that
// context could not be made.
class PlatformFontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(context.Ready()); }

    // The pixels of "Ab" drawn with lists built from the font.
    std::vector<unsigned char> Render(HFONT font) {
        // One list name per character code from 32 to 254 (32 + 223 - 1), built from whichever
        // font is selected in the DC at the moment wglUseFontBitmapsA runs.
        const GLuint base = glGenLists(223);
        HGDIOBJ previous = SelectObject(context.Dc(), font);
        EXPECT_TRUE(wglUseFontBitmapsA(context.Dc(), 32, 223, base));
        // The previous object goes back right after the lists are built, because a font that is
        // still selected cannot be deleted (see DeleteRefusesSelectedUnknownAndStockObjects).
        SelectObject(context.Dc(), previous);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per pixel, so raster position (10, 20) is that pixel of the 128 by 64 buffer.
        glOrtho(0, context.width, 0, context.height, 1, -1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glRasterPos2f(10, 20);
        // Offsetting by 32 makes a character code name its own list: 'A' (65) calls base - 32 + 65
        // = base + 33, the list built for code 65.
        glListBase(base - 32);
        glCallLists(2, GL_UNSIGNED_BYTE, "Ab");
        glFinish();
        // The picture is finished by glFinish, so the lists can go before the read-back and no
        // call leaves lists behind.
        glDeleteLists(base, 223);
        return context.ReadPixels();
    }

    GlContext context{128, 64};
};

TEST_F(PlatformFontTest, SelectReturnsWhatWasSelected) {
    HFONT font = MakeFont("DejaVu Sans");
    ASSERT_NE(font, nullptr);
    // The first selection hands back what the DC held before, a stock object, which is kept to
    // restore it.
    HGDIOBJ stock = SelectObject(context.Dc(), font);
    ASSERT_NE(stock, nullptr);
    EXPECT_NE(stock, font);
    EXPECT_EQ(SelectObject(context.Dc(), font), font);
    EXPECT_EQ(SelectObject(context.Dc(), stock), font);
    // A null DC, or a pointer that CreateFontA never returned, selects nothing and yields nullptr.
    EXPECT_EQ(SelectObject(nullptr, font), nullptr);
    int notAFont = 0;
    EXPECT_EQ(SelectObject(context.Dc(), &notAFont), nullptr);
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(PlatformFontTest, DeleteRefusesSelectedUnknownAndStockObjects) {
    HFONT font = MakeFont("DejaVu Sans");
    HGDIOBJ stock = SelectObject(context.Dc(), font);
    EXPECT_FALSE(DeleteObject(font)); // still selected
    SelectObject(context.Dc(), stock);
    // The stock object taken from the DC refuses deletion; the font, now deselected, is deleted
    // once and then refused.
    EXPECT_FALSE(DeleteObject(stock));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(font)); // already gone
    // Without a face name no font is made.
    EXPECT_EQ(MakeFont(nullptr), nullptr);
}

TEST_F(PlatformFontTest, BitmapsNeedACurrentContext) {
    HGLRC own = wglCreateContext(context.Dc());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(wglMakeCurrent(context.Dc(), own));
    const GLuint base = glGenLists(1);
    wglMakeCurrent(nullptr, nullptr);
    // With no context current, building lists fails, even into a list name reserved beforehand.
    EXPECT_FALSE(wglUseFontBitmapsA(context.Dc(), 65, 1, base));
    ASSERT_TRUE(wglMakeCurrent(context.Dc(), own));
    EXPECT_FALSE(glIsList(base + 1));
    EXPECT_TRUE(wglUseFontBitmapsA(context.Dc(), 65, 1, base));
    EXPECT_TRUE(glIsList(base));
    // A null DC fails even while a context is current.
    EXPECT_FALSE(wglUseFontBitmapsA(nullptr, 65, 1, base));
    glDeleteLists(base, 1);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(own);
}

TEST_F(PlatformFontTest, AbsentFaceDrawsAsDejaVuSans) {
    HFONT absent = MakeFont("Tunga");
    HFONT dejaVu = MakeFont("DejaVu Sans");
    // Both pictures come from identical settings, so equal pixel vectors mean the absent face was
    // drawn with DejaVu Sans.
    const std::vector<unsigned char> fromAbsent = Render(absent);
    const std::vector<unsigned char> fromDejaVu = Render(dejaVu);
    EXPECT_EQ(fromAbsent, fromDejaVu);
    int lit = 0;
    // The buffer is read as RGB triples, so stepping by 3 visits each pixel's red byte, and white
    // text on black counts as lit above 128. More than 20 lit pixels shows text was drawn, so the
    // equality above is not between two black frames.
    for (size_t i = 0; i < fromDejaVu.size(); i += 3) lit += fromDejaVu[i] > 128;
    EXPECT_GT(lit, 20);
    // A bolder request is matched and drawn as such.
    HFONT bold = CreateFontA(-12, 0, 0, 0, 700 /* bold */, FALSE, FALSE, FALSE, BALTIC_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "DejaVu Sans");
    // Weight 700 with the same face and height; more lit pixels than the normal weight show the
    // weight reached the drawn glyphs.
    const std::vector<unsigned char> fromBold = Render(bold);
    int boldLit = 0;
    for (size_t i = 0; i < fromBold.size(); i += 3) boldLit += fromBold[i] > 128;
    EXPECT_GT(boldLit, lit);
    DeleteObject(absent);
    DeleteObject(dejaVu);
    DeleteObject(bold);
}

} // namespace
