/*
 * Checks KTgaImage::Load against TGA files written by the fixtures and against the menu atlases
 * the build generates. Load reports a refusal by throwing a C string, which LoadMessage turns into
 * a returned message, and every refusal leaves pixels null. The cases cover the accepted image
 * types and depths with their OpenGL formats, row padding to four-byte multiples, zero fill for a
 * short file, the 4096-pixel side limit and the refused inputs. A final test checks that a stored
 * atlas starts with the picture's bottom row. Free releases the pixels after each load.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/TgaImage.h"
#include "support/ImageFixtures.h"

namespace {

// The message Load threw, or "" when it loaded.
std::string LoadMessage(KTgaImage& image, const std::string& path) {
    // Only a const char* is caught; any other exception escapes and fails the test.
    try {
        image.Load(path.c_str());
    } catch (const char* message) {
        return message;
    }
    return "";
}

struct TgaFormatCase {
    int type;
    int bpp;
    GLenum internal;
    GLenum format;
};

class TgaFormatTest : public ::testing::TestWithParam<TgaFormatCase> {};

TEST_P(TgaFormatTest, ReadsPixelsInFileOrderWithTheFormatsOfItsDepth) {
    const TgaFormatCase c = GetParam();
    TempFolder folder;
    // 4 pixels per row gives 4, 12 or 16 bytes at 8, 24 or 32 bits, all multiples of four. So no
    // padding is added and the whole buffer compares byte for byte.
    const Bytes pixels = CountingBytes(4 * 2 * c.bpp / 8, 1); // 4 x 2: rows already 4-byte multiples
    KTgaImage image;
    ASSERT_EQ(LoadMessage(image, folder.Write("a.tga", TgaFile(c.type, 4, 2, c.bpp, pixels))), "");
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.bpp, c.bpp);
    EXPECT_EQ(image.imageType, c.type);
    EXPECT_EQ(image.dataSize, static_cast<int>(pixels.size()));
    EXPECT_EQ(image.glInternal, c.internal);
    EXPECT_EQ(image.glFormat, c.format);
    // Bytes stay in file order, with no swap from BGR; the swap is left to the GL_BGR and GL_BGRA
    // formats.
    EXPECT_EQ(0, std::memcmp(image.pixels, pixels.data(), pixels.size()));
    image.Free();
    EXPECT_EQ(image.pixels, nullptr);
}

// Uncompressed true-colour (type 2) and grey (type 3) at 8 bits both load as alpha only.
INSTANTIATE_TEST_SUITE_P(Depths, TgaFormatTest,
                         ::testing::Values(TgaFormatCase{2, 8, GL_ALPHA8, GL_ALPHA},
                                           TgaFormatCase{3, 8, GL_ALPHA8, GL_ALPHA},
                                           TgaFormatCase{2, 24, GL_RGB, GL_BGR},
                                           TgaFormatCase{2, 32, GL_RGBA, GL_BGRA}));

TEST(TgaImageTest, PadsRowsThatAreNotFourByteMultiplesSoTheyUploadAtAlignmentFour) {
    TempFolder folder;
    const Bytes pixels = CountingBytes(3 * 2 * 3, 1); // 3 x 2 at 24 bits: 9-byte rows
    KTgaImage image;
    ASSERT_EQ(LoadMessage(image, folder.Write("odd.tga", TgaFile(2, 3, 2, 24, pixels))), "");
    // A 9-byte row (3 pixels x 3 bytes) is rounded up to the next multiple of four, 12.
    ASSERT_EQ(image.RowStride(), 12);
    EXPECT_EQ(0, std::memcmp(image.pixels, pixels.data(), 9));
    EXPECT_EQ(0, std::memcmp(image.pixels + 12, pixels.data() + 9, 9));
    // The padding bytes after each row are zero.
    EXPECT_EQ(image.pixels[9], 0);
    image.Free();
}

TEST(TgaImageTest, AShortFileLoadsWithTheMissingPixelsBlack) {
    TempFolder folder;
    KTgaImage image;
    // A 4 x 4 image at 32 bits needs 64 bytes, but only 10 follow the header.
    ASSERT_EQ(LoadMessage(image, folder.Write("short.tga", TgaFile(2, 4, 4, 32, Bytes(10, 0xAB)))), "");
    EXPECT_EQ(image.pixels[9], 0xAB);
    for (int i = 10; i < 64; ++i) ASSERT_EQ(image.pixels[i], 0) << "byte " << i;
    image.Free();
}

struct TgaLimit {
    int width, height;
    const char* message; // "" for an image that loads
};

// 8-bit images, so that a 4096-pixel side is a 4-kilobyte file.
TEST(TgaImageTest, SidesLoadUpTo4096Pixels) {
    // The limit is 4096 on either side; 4097 in width or in height is refused.
    const TgaLimit cases[] = {
        {4096, 1, ""}, {1, 4096, ""}, {4097, 1, "Netinkamas paveikslelio dydis"}, {1, 4097, "Netinkamas paveikslelio dydis"},
    };
    for (const TgaLimit& c : cases) {
        TempFolder folder;
        KTgaImage image;
        // The product is taken in size_t so that a large side cannot overflow int.
        const Bytes file = TgaFile(2, c.width, c.height, 8, Bytes(static_cast<size_t>(c.width) * c.height, 9));
        EXPECT_EQ(LoadMessage(image, folder.Write("side.tga", file)), c.message) << c.width << " x " << c.height;
        // pixels is set exactly when the image loads.
        EXPECT_EQ(image.pixels != nullptr, *c.message == '\0');
        image.Free();
    }
}

struct TgaRefusal {
    const char* what;
    Bytes file; // empty: no file at all
    const char* message;
};

TEST(TgaImageTest, RefusesWhatItCannotUploadWithItsMessage) {
    const Bytes four = Bytes(4 * 4 * 4, 1);
    const TgaRefusal cases[] = {
        {"missing file", {}, "Nepavyko atidaryti failo"},
        {"header cut short", Bytes(10, 0), "Per trumpas failas"},
        {"no image data", TgaFile(0, 4, 4, 32, four), "Netinkamas failo tipas"},
        {"colour-mapped", TgaFile(1, 4, 4, 8, four), "Netinkamas failo tipas"},
        {"run-length true colour", TgaFile(10, 4, 4, 32, four), "Netinkamas failo tipas"},
        {"16-bit depth", TgaFile(2, 4, 4, 16, four), "Netinkamas spalvu gylis"},
        {"15-bit depth", TgaFile(2, 4, 4, 15, four), "Netinkamas spalvu gylis"},
        {"zero width", TgaFile(2, 0, 4, 32, four), "Netinkamas paveikslelio dydis"},
        {"huge sides", TgaFile(2, 65535, 65535, 32, four), "Netinkamas paveikslelio dydis"},
    };
    for (const TgaRefusal& c : cases) {
        TempFolder folder;
        // An empty byte list means no file is written, so the path names a file that does not
        // exist.
        const std::string path = c.file.empty() ? folder.path + "none.tga" : folder.Write("bad.tga", c.file);
        KTgaImage image;
        EXPECT_EQ(LoadMessage(image, path), c.message) << c.what;
        // No refusal leaves a partly filled buffer behind.
        EXPECT_EQ(image.pixels, nullptr) << c.what;
    }
}

// The generated main-menu atlases read with the game's reader: the first stored row is
// the picture's bottom row, so each band of 64 rows lies where the menu's texture
// coordinates (t from the bottom) take it: lit items in bands 0, 2 and 3, unlit in 4,
// 6 and 7, their rounded boxes filling the band's left edge.
TEST(TgaImageTest, GeneratedMenuAtlasesStoreTheirBottomBandFirst) {
    struct Band {
        int band;
        bool lit;
    };
    const Band bands[] = {{0, true}, {2, true}, {3, true}, {4, false}, {6, false}, {7, false}};
    for (const char* language : {"LT", "LV", "EN"}) {
        // FELMORA_OUTPUT_DIR must point at the build's output, where the atlases are generated, so
        // this test needs a built tree.
        const std::string path = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/GUI/meniu_" + language + ".tga";
        KTgaImage image;
        ASSERT_EQ(LoadMessage(image, path), "") << path;
        ASSERT_EQ(image.bpp, 32);
        for (const Band& b : bands) {
            // Blue, green, red, alpha of a point inside the item's box, clear of its text.
            const unsigned char* p = image.pixels + static_cast<size_t>(64 * b.band + 12) * image.RowStride() + 4 * 24;
            // Amber means high red (p[2]) and low blue (p[0]); an unlit item is only checked for
            // low red.
            if (b.lit) {
                EXPECT_GT(p[2], 200) << language << " band " << b.band << ": amber";
                EXPECT_LT(p[0], 120) << language << " band " << b.band << ": amber";
            } else {
                EXPECT_LT(p[2], 80) << language << " band " << b.band << ": dark";
            }
            EXPECT_GT(p[3], 150) << language << " band " << b.band;
        }
        image.Free();
    }
}

} // namespace
