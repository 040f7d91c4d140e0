/*
 * Checks KTextureManager against a live GL context: each test writes image files into a temporary
 * folder, loads them with LoadTga, LoadBmp or LoadFolder, and then reads the table (count, names,
 * ids, loaded), the GL textures themselves and the message boxes raised along the way. Lookups go
 * by the file's base name: a path is loaded once, Find and Contains take the bare name, and
 * loading a name already held returns its existing id without reading the file. TearDown calls
 * DeleteAll so each test's textures are released while its context is still alive.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"
#include "support/ImageFixtures.h"

namespace {

typedef std::vector<unsigned char> Rgba;

class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        // Set before every test so that uploads never depend on a value some earlier test left in
        // this global.
        textureMinFilter = GL_LINEAR_MIPMAP_LINEAR;
    }
    void TearDown() override { manager.DeleteAll(); }

    // Level 0 of the texture as RGBA bytes, and its internal format.
    static Rgba ReadTexture(GLuint id, GLint* internal = nullptr) {
        // Reads level 0 only; the texture is unbound again afterwards so later GL calls in the
        // test see no texture bound.
        glBindTexture(GL_TEXTURE_2D, id);
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        if (internal) glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, internal);
        // Width times height times four RGBA bytes; a 4 x 1 texture gives 16.
        Rgba texels(static_cast<size_t>(width) * height * 4);
        // Alignment 1 keeps glGetTexImage from padding rows, so the buffer size above is exact.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return texels;
    }

    // A 4 x 1 24-bit TGA, small enough for tests that need many files.
    static Bytes TinyTga() { return TgaFile(2, 4, 1, 24, Bytes(12, 0x80)); }

    GlContext gl;
    BoxRecorder boxes;
    KTextureManager manager;
    TempFolder folder;
};

struct UploadCase {
    const char* what;
    const char* name;
    Bytes file;
    GLint internal;
    Rgba firstTexels; // RGBA of the first two texels (the file's first row, OpenGL's bottom row)
};

// A 2 x 2 image; compression 0 is uncompressed and 3 is bit fields, and 40 is the size of the
// standard info header. Rows are padded to four bytes: two 24-bit pixels take 6 bytes plus 2 of
// padding, hence the 16-byte pixel data in the cases.
BmpLayout Bmp(int bpp, uint32_t compression = 0, uint32_t infoSize = 40) {
    BmpLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.bpp = bpp;
    layout.compression = compression;
    layout.infoSize = infoSize;
    return layout;
}

TEST_F(TextureManagerTest, UploadsEveryDepthWithItsFormatAndPixels) {
    // Worked example for the 16-bit case: the little-endian word 0x7C00 sets all five red bits
    // with the top bit clear, so it reads back as 255, 0, 0, 0; 0x801F sets all blue bits and the
    // top bit, giving 0, 0, 255, 255. In the 8-bit BMP, 50 and 60 are followed by two padding
    // bytes per row.
    const UploadCase cases[] = {
        {"8-bit TGA is alpha only", "a8.tga", TgaFile(3, 4, 1, 8, {10, 20, 30, 40}), GL_ALPHA8, {0, 0, 0, 10, 0, 0, 0, 20}},
        {"24-bit TGA is BGR", "a24.tga", TgaFile(2, 4, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), GL_RGB,
         {3, 2, 1, 255, 6, 5, 4, 255}},
        {"32-bit TGA is BGRA", "a32.tga", TgaFile(2, 2, 1, 32, {1, 2, 3, 4, 5, 6, 7, 8}), GL_RGBA,
         {3, 2, 1, 4, 7, 6, 5, 8}},
        {"8-bit BMP is intensity", "i8.bmp", BmpFile(Bmp(8), {50, 60, 0, 0, 70, 80, 0, 0}), GL_INTENSITY,
         {50, 0, 0, 255, 60, 0, 0, 255}}, // read back, intensity comes out as red
        {"16-bit bit-field BMP: top bit alpha, blue low", "b16.bmp",
         BmpFile(Bmp(16, 3), {0x00, 0x7C, 0x1F, 0x80, 0, 0, 0, 0}), GL_RGB5_A1, {255, 0, 0, 0, 0, 0, 255, 255}},
        {"24-bit BMP is BGR", "b24.bmp", BmpFile(Bmp(24), {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}),
         GL_RGB, {3, 2, 1, 255, 6, 5, 4, 255}},
        {"32-bit BMP is BGRA", "b32.bmp", BmpFile(Bmp(32), CountingBytes(16, 1)), GL_RGBA, {3, 2, 1, 4, 7, 6, 5, 8}},
        {"BMP with a 124-byte info header", "v5.bmp",
         BmpFile(Bmp(24, 0, 124), {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), GL_RGB,
         {3, 2, 1, 255, 6, 5, 4, 255}},
    };
    for (const UploadCase& c : cases) {
        const std::string path = folder.Write(c.name, c.file);
        // The loader is chosen from the extension in the case's name.
        const bool isTga = std::string(c.name).find(".tga") != std::string::npos;
        const GLuint id = isTga ? manager.LoadTga(path.c_str()) : manager.LoadBmp(path.c_str());
        ASSERT_NE(id, 0u) << c.what;
        // Find takes the bare file name, not the path it was loaded from.
        EXPECT_EQ(manager.Find(c.name), id) << c.what;
        GLint internal = 0;
        const Rgba texels = ReadTexture(id, &internal);
        EXPECT_EQ(internal, c.internal) << c.what;
        EXPECT_EQ(Rgba(texels.begin(), texels.begin() + 8), c.firstTexels) << c.what;
    }
    // One slot for each of the eight cases.
    EXPECT_EQ(manager.count, 8);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TextureManagerTest, AFileItCannotReadShowsPathAndReasonAndTakesNoSlot) {
    Bytes notBm = BmpFile(Bmp(24), Bytes(16, 0));
    // Breaks the second byte of the "BM" signature.
    notBm[1] = 'X';
    BmpLayout compressed = Bmp(24, 1);
    BmpLayout indexed = Bmp(24);
    indexed.coloursUsed = 2;
    BmpLayout noRows = Bmp(24);
    // Smaller than two padded rows of 8 bytes, that is 16.
    noRows.imageSize = 8;
    struct Case {
        const char* name;
        Bytes file; // empty: no file at all
        const char* message;
    } cases[] = {
        {"gone.tga", {}, "Nepavyko atidaryti failo"},
        {"gone.bmp", {}, "failas nerastas"},
        {"notbm.bmp", notBm, "failas nera BMP formato"},
        {"rle.bmp", BmpFile(compressed, Bytes(16, 0)), "failas naudoja suspaudima"},
        {"indexed.bmp", BmpFile(indexed, Bytes(16, 0)), "naudojamos indeksuotos spalvos"},
        {"short.bmp", BmpFile(noRows, Bytes(16, 0)), "paveikslelio dydis nepadengia eiluciu"},
        {"mapped.tga", TgaFile(1, 4, 1, 24, Bytes(12, 0)), "Netinkamas failo tipas"},
        {"grey16.tga", TgaFile(3, 4, 1, 16, Bytes(8, 0)), "Netinkamas spalvu gylis"},
    };
    // One good file first: the count of 1 below then shows that no failure took a slot, and the
    // next good file must land in slot 1.
    manager.LoadTga(folder.Write("good.tga", TinyTga()).c_str());
    for (const Case& c : cases) {
        // With no bytes the file is never written, so the path names a file that does not exist.
        const std::string path = c.file.empty() ? folder.path + c.name : folder.Write(c.name, c.file);
        const bool isTga = std::string(c.name).find(".tga") != std::string::npos;
        const size_t before = boxes.boxes().size();
        EXPECT_EQ(isTga ? manager.LoadTga(path.c_str()) : manager.LoadBmp(path.c_str()), 0u) << c.name;
        ASSERT_EQ(boxes.boxes().size(), before + 1) << c.name;
        // The text is the common prefix, the full path, ": " and the reason of each case.
        EXPECT_EQ(boxes.boxes().back().text, "Klaida uzkraunant tekstura " + path + ": " + c.message);
        EXPECT_EQ(boxes.boxes().back().caption, "Klaida");
    }
    EXPECT_EQ(manager.count, 1);
    // The next good file still takes the next slot.
    EXPECT_NE(manager.LoadTga(folder.Write("next.tga", TinyTga()).c_str()), 0u);
    EXPECT_STREQ(manager.names[1], "next.tga");
}

TEST_F(TextureManagerTest, ANameOfThirtyOneCharactersFitsItsSlot) {
    // 28 digits plus ".tga" make 32 characters; that name is refused with 0, while the same name
    // one character shorter is accepted and stored whole.
    const std::string name = "0123456789012345678901234567.tga";
    ASSERT_EQ(name.size(), 32u);
    EXPECT_EQ(manager.LoadTga(folder.Write(name, TinyTga()).c_str()), 0u);
    const std::string fits = name.substr(1);
    EXPECT_NE(manager.LoadTga(folder.Write(fits, TinyTga()).c_str()), 0u);
    EXPECT_STREQ(manager.names[0], fits.c_str());
}

TEST_F(TextureManagerTest, FoldersLoadTgaBeforeBmpAndTheFirstFolderWinsAName) {
    // In folder one the TGA is loaded before the BMP, so x.tga takes slot 0 and x.bmp slot 1.
    folder.Write("one/x.bmp", BmpFile(Bmp(24), Bytes(16, 1)));
    folder.Write("one/x.tga", TinyTga());
    // These three bytes never raise a box, because x.tga is already held when folder two is
    // loaded.
    folder.Write("two/x.tga", Bytes{1, 2, 3}); // would be refused if it were read
    folder.Write("two/y.tga", TinyTga());
    manager.LoadFolder((folder.path + "one/").c_str());
    const GLuint first = manager.Find("x.tga");
    manager.LoadFolder((folder.path + "two/").c_str());
    ASSERT_EQ(manager.count, 3);
    EXPECT_STREQ(manager.names[0], "x.tga");
    EXPECT_STREQ(manager.names[1], "x.bmp");
    EXPECT_STREQ(manager.names[2], "y.tga");
    EXPECT_EQ(manager.Find("x.tga"), first);
    // A held name returns its first id without reading the file.
    EXPECT_EQ(manager.LoadTga((folder.path + "two/x.tga").c_str()), first);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(manager.loaded);
}

TEST_F(TextureManagerTest, FindIsCaseSensitiveAndAMissShowsTheNameAndGivesZero) {
    manager.LoadTga(folder.Write("Asfaltas.tga", TinyTga()).c_str());
    EXPECT_TRUE(manager.Contains("Asfaltas.tga"));
    EXPECT_FALSE(manager.Contains("asfaltas.tga"));
    EXPECT_EQ(manager.Find("asfaltas.tga"), 0u);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Nerasta tekstura \"asfaltas.tga\"");
    // The extension's case counts too, and each miss raises a box of its own.
    EXPECT_EQ(manager.Find("Asfaltas.TGA"), 0u);
    EXPECT_EQ(boxes.boxes().size(), 2u);
}

TEST_F(TextureManagerTest, TheTableHoldsAtMost128AndAFullFolderGivesOneBox) {
    // A listing holds at most 127 files, so two folders fill the table.
    for (int i = 0; i < 100; ++i) folder.Write("one/t" + std::to_string(i) + ".tga", TinyTga());
    // 100 files from folder one and 32 from folder many: only 28 more fit before the table holds
    // 128, and the whole folder raises a single box.
    for (int i = 100; i < 131; ++i) folder.Write("many/t" + std::to_string(i) + ".tga", TinyTga());
    folder.Write("many/z.bmp", BmpFile(Bmp(24), Bytes(16, 1)));
    manager.LoadFolder((folder.path + "one/").c_str());
    manager.LoadFolder((folder.path + "many/").c_str());
    EXPECT_EQ(manager.count, KTextureManager::capacity);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Pasiektas teksturu limitas (128)");
    // A name already held still answers with its id; a new one is refused.
    EXPECT_EQ(manager.LoadTga(manager.names[5]), manager.ids[5]);
    EXPECT_EQ(manager.LoadBmp((folder.path + "many/z.bmp").c_str()), 0u);
    // A refusal after the folder load raises one more box of its own.
    EXPECT_EQ(boxes.boxes().size(), 2u);
    // Every filled slot still names a live GL texture.
    for (int i = 0; i < manager.count; ++i) ASSERT_TRUE(glIsTexture(manager.ids[i])) << i;
}

TEST_F(TextureManagerTest, DeleteAllReleasesEveryTextureAndDoesNothingOnAnEmptyTable) {
    KTextureManager fresh;
    // DeleteAll on a table that has never loaded anything leaves count at 0 and loaded false.
    fresh.DeleteAll();
    EXPECT_EQ(fresh.count, 0);
    EXPECT_FALSE(fresh.loaded);

    folder.Write("empty/readme.txt", Bytes{'x'});
    manager.LoadFolder((folder.path + "empty/").c_str());
    // A folder holding no TGA or BMP files loads nothing, and loaded stays false.
    EXPECT_FALSE(manager.loaded);

    folder.Write("full/a.tga", TinyTga());
    folder.Write("full/b.tga", TinyTga());
    manager.LoadFolder((folder.path + "full/").c_str());
    const GLuint a = manager.Find("a.tga");
    manager.DeleteAll();
    EXPECT_EQ(manager.count, 0);
    EXPECT_FALSE(manager.loaded);
    // DeleteAll releases the GL texture names themselves, not just the table entries.
    EXPECT_FALSE(glIsTexture(a));
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
