/*
 * Tests that KBmpImage reads BMP files built by the fixture helpers and written to a temporary
 * folder. Each load goes through LoadMessage, so success is an empty string and refusal is the
 * thrown message. The suites cover three things: the GL formats chosen for each colour depth, the
 * size limits, and the message given for each kind of file that cannot be uploaded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/BmpImage.h"
#include "support/ImageFixtures.h"

namespace {

// Catches only a thrown C string. An exception of any other type escapes and fails the test, so an
// empty result really means Load returned normally.
std::string LoadMessage(KBmpImage& image, const std::string& path) {
    try {
        image.Load(path.c_str());
    } catch (const char* message) {
        return message;
    }
    return "";
}

// One row per colour depth: the layout to write and the three GL enums the loader must pick for
// it.
struct BmpFormatCase {
    const char* what;
    BmpLayout layout;
    GLenum internal;
    GLenum format;
    GLenum type;
};

// Every case is 4 by 2 pixels. The gap sits between the headers and the pixels: 1024 bytes for the
// 256 four-byte entries of an 8-bit colour table, and 12 for the three 16-bit bit masks.
BmpLayout Layout(int bpp, uint32_t compression = 0, uint32_t infoSize = 40, size_t gap = 0) {
    BmpLayout layout;
    layout.width = 4;
    layout.height = 2;
    layout.bpp = bpp;
    layout.compression = compression;
    layout.infoSize = infoSize;
    layout.gap = gap;
    return layout;
}

TEST(BmpImageTest, ReadsThePixelsBehindTheHeadersWithTheFormatsOfItsDepth) {
    const BmpFormatCase cases[] = {
        {"8-bit with its colour table", Layout(8, 0, 40, 1024), GL_INTENSITY, GL_LUMINANCE, GL_UNSIGNED_BYTE},
        {"16-bit bit fields with their masks", Layout(16, 3, 40, 12), GL_RGB5_A1, GL_BGRA,
         GL_UNSIGNED_SHORT_1_5_5_5_REV},
        {"16-bit plain", Layout(16), GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV},
        {"24-bit", Layout(24), GL_RGB, GL_BGR, GL_UNSIGNED_BYTE},
        {"32-bit", Layout(32), GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE},
        {"24-bit with a 124-byte info header", Layout(24, 0, 124), GL_RGB, GL_BGR, GL_UNSIGNED_BYTE},
    };
    for (const BmpFormatCase& c : cases) {
        TempFolder folder;
        // The size is the padded row bytes times the height, which dataSize must equal. The memcmp
        // below shows the loader skipped the headers and the gap and copied exactly these bytes.
        const Bytes pixels = CountingBytes(BmpRowBytes(c.layout) * c.layout.height, 1);
        KBmpImage image;
        ASSERT_EQ(LoadMessage(image, folder.Write("a.bmp", BmpFile(c.layout, pixels))), "") << c.what;
        EXPECT_EQ(image.width, 4) << c.what;
        EXPECT_EQ(image.height, 2) << c.what;
        EXPECT_EQ(image.bpp, c.layout.bpp) << c.what;
        EXPECT_EQ(image.dataSize, static_cast<int>(pixels.size())) << c.what;
        EXPECT_EQ(image.glInternal, c.internal) << c.what;
        EXPECT_EQ(image.glFormat, c.format) << c.what;
        EXPECT_EQ(image.glType, c.type) << c.what;
        EXPECT_EQ(0, std::memcmp(image.pixels, pixels.data(), pixels.size())) << c.what;
        image.Free();
    }
}

TEST(BmpImageTest, APixelOffsetPointingIntoTheHeadersIsNotFollowed) {
    TempFolder folder;
    BmpLayout layout = Layout(24);
    // Offset 14 lands right after the file header, inside the info header. The pixels must still
    // be read from behind the headers.
    layout.dataOffset = 14;
    const Bytes pixels = CountingBytes(BmpRowBytes(layout) * layout.height, 1);
    KBmpImage image;
    ASSERT_EQ(LoadMessage(image, folder.Write("a.bmp", BmpFile(layout, pixels))), "");
    EXPECT_EQ(0, std::memcmp(image.pixels, pixels.data(), pixels.size()));
    image.Free();
}

struct BmpRefusal {
    const char* what;
    // An empty file means nothing is written and the path points to a file that does not exist.
    Bytes file; // empty: no file at all
    const char* message;
};

// Edits a copy of the layout. The pixel bytes default to the padded rows times the height, using 2
// rows when the edit makes the height zero or negative. pixelBytes overrides this, as for a width
// past 16 bits whose real rows would be enormous.
Bytes With(BmpLayout layout, void (*change)(BmpLayout&), size_t pixelBytes = 0) {
    change(layout);
    const size_t bytes = pixelBytes ? pixelBytes : BmpRowBytes(layout) * (layout.height > 0 ? layout.height : 2);
    return BmpFile(layout, Bytes(bytes, 7));
}

struct BmpLimit {
    const char* what;
    BmpLayout layout;
    const char* message; // "" for an image that loads
};

BmpLayout Sized(int width, int height, int bpp, int64_t imageSize = -1) {
    BmpLayout layout = Layout(bpp);
    layout.width = width;
    layout.height = height;
    layout.imageSize = imageSize;
    return layout;
}

// 4096 loads in either dimension and 4097 is refused. Three 24-bit pixels take 9 bytes, padded to
// 12, so two rows need 24. An image size of 18 covers only unpadded rows.
TEST(BmpImageTest, LoadsUpToItsLimitsAndNotBeyond) {
    const BmpLimit cases[] = {
        {"4096 wide", Sized(4096, 1, 8), ""},
        {"4096 high", Sized(1, 4096, 8), ""},
        {"4097 wide", Sized(4097, 1, 8), "netinkamas paveikslelio dydis"},
        {"4097 high", Sized(1, 4097, 8), "netinkamas paveikslelio dydis"},
        {"3 wide at 24 bits, rows padded to 12 bytes", Sized(3, 2, 24), ""},
        // GL reads 12 bytes a row: 9 bytes a row would leave it reading past the pixels.
        {"3 wide at 24 bits, image size of unpadded rows", Sized(3, 2, 24, 18), "paveikslelio dydis nepadengia eiluciu"},
    };
    for (const BmpLimit& c : cases) {
        TempFolder folder;
        KBmpImage image;
        const Bytes file = BmpFile(c.layout, Bytes(BmpRowBytes(c.layout) * c.layout.height, 5));
        EXPECT_EQ(LoadMessage(image, folder.Write("limit.bmp", file)), c.message) << c.what;
        // Pixels are kept exactly when the load succeeds.
        EXPECT_EQ(image.pixels != nullptr, *c.message == '\0') << c.what;
        image.Free();
    }
}

// Where a file breaks two rules, the expected message shows which test the loader runs first, as
// with compression before indexed colours.
TEST(BmpImageTest, RefusesWhatItCannotUploadWithItsMessageInTheOrderOfTheTests) {
    const BmpLayout base = Layout(24);
    Bytes notBm = BmpFile(base, Bytes(24, 0));
    notBm[0] = 'X';
    Bytes cut = BmpFile(base, Bytes(24, 0));
    cut.resize(cut.size() - 1);
    Bytes hugeInfo = BmpFile(base, Bytes(24, 0));
    // Offset 14 holds the info header's size. This value makes the header claim to run far past
    // the end of the file.
    PutLe(hugeInfo, 14, 0xFFFFFFF0, 4);
    const BmpRefusal cases[] = {
        {"missing file", {}, "failas nerastas"},
        {"magic not BM", notBm, "failas nera BMP formato"},
        {"shorter than the headers", Bytes{'B', 'M', 0, 0}, "failas nera BMP formato"},
        {"core header", With(base, [](BmpLayout& l) { l.infoSize = 12; }), "failas nera BMP formato"},
        {"run-length 24-bit", With(base, [](BmpLayout& l) { l.compression = 1; }), "failas naudoja suspaudima"},
        {"compressed and indexed: compression is tested first",
         With(base, [](BmpLayout& l) { l.compression = 1; l.coloursUsed = 4; }), "failas naudoja suspaudima"},
        {"colours used", With(base, [](BmpLayout& l) { l.coloursUsed = 16; }), "naudojamos indeksuotos spalvos"},
        {"4-bit", With(base, [](BmpLayout& l) { l.bpp = 4; }), "nepalaikomas spalvu gylis"},
        {"1-bit", With(base, [](BmpLayout& l) { l.bpp = 1; }), "nepalaikomas spalvu gylis"},
        {"top-down", With(base, [](BmpLayout& l) { l.height = -2; }), "netinkamas paveikslelio dydis"},
        {"width beyond 16 bits", With(base, [](BmpLayout& l) { l.width = 0x10004; }, 16),
         "netinkamas paveikslelio dydis"},
        {"image size 0", With(base, [](BmpLayout& l) { l.imageSize = 0; }), "paveikslelio dydis nepadengia eiluciu"},
        {"image size one byte short of the rows", With(base, [](BmpLayout& l) { l.imageSize = 23; }),
         "paveikslelio dydis nepadengia eiluciu"},
        {"image size beyond the file", With(base, [](BmpLayout& l) { l.imageSize = 0xFFFFFF00; }),
         "failas per trumpas"},
        {"info header beyond the file", hugeInfo, "failas per trumpas"},
        {"pixels cut short", cut, "failas per trumpas"},
    };
    for (const BmpRefusal& c : cases) {
        TempFolder folder;
        const std::string path = c.file.empty() ? folder.path + "none.bmp" : folder.Write("bad.bmp", c.file);
        KBmpImage image;
        EXPECT_EQ(LoadMessage(image, path), c.message) << c.what;
        // A refused load leaves no pixel buffer behind.
        EXPECT_EQ(image.pixels, nullptr) << c.what;
    }
}

} // namespace
