// The generated pictures of the menus, overlays and missions hold their content where
// the screens read it: each row of the menu atlases, the regions of the pause atlases,
// the marks' middles, and pictures of the shape their quads assume.
#include <gtest/gtest.h>

#include <string>

#include "engine/TgaImage.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

class Picture {
public:
    explicit Picture(const std::string& name) {
        const std::string path = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/" + name;
        try {
            image.Load(path.c_str());
            loaded = true;
        } catch (const char* message) {
            ADD_FAILURE() << path << ": " << message;
        }
    }
    ~Picture() { image.Free(); }

    // The pixel at texture coordinates (s, t); t = 0 is the file's first row.
    Rgba At(float s, float t) const {
        const int x = std::min(image.width - 1, static_cast<int>(s * image.width));
        const int y = std::min(image.height - 1, static_cast<int>(t * image.height));
        const int channels = image.bpp / 8;
        const unsigned char* p = image.pixels + y * image.RowStride() + x * channels;
        return {p[2], p[1], p[0], channels == 4 ? p[3] : 255}; // stored blue, green, red
    }
    // The share of the region's pixels that are at least this opaque.
    double OpaqueShare(float s0, float s1, float t0, float t1, int alpha = 128) const {
        int count = 0, opaque = 0;
        for (float t = t0; t < t1; t += 1.0f / image.height)
            for (float s = s0; s < s1; s += 1.0f / image.width) {
                ++count;
                opaque += At(s, t).a >= alpha;
            }
        return count ? static_cast<double>(opaque) / count : 0.0;
    }

    KTgaImage image;
    bool loaded = false;
};

TEST(ScreenPicturesDataTest, EveryRowOfTheMenuAtlasesHoldsItsItemOrCaption) {
    for (const char* code : {"LT", "LV", "EN"}) {
        SCOPED_TRACE(code);
        Picture atlas(std::string("GUI/meniu_") + code + ".tga");
        ASSERT_TRUE(atlas.loaded);
        EXPECT_EQ(atlas.image.bpp, 32);
        for (int row = 0; row < 8; ++row) {
            const bool caption = row == 1 || row == 5;
            const double share = atlas.OpaqueShare(0, 1, row / 8.0f + 0.01f, (row + 1) / 8.0f - 0.01f);
            if (caption)
                EXPECT_GT(share, 0.02) << "row " << row;
            else
                EXPECT_GT(share, 0.6) << "row " << row << " should be an item's whole box";
        }
        // Lit items (rows 0, 2, 3) are amber; the others are dark.
        for (int row : {0, 2, 3}) EXPECT_GT(atlas.At(0.9f, (row + 0.5f) / 8).r, 200) << row;
        for (int row : {4, 6, 7}) EXPECT_LT(atlas.At(0.9f, (row + 0.5f) / 8).r, 100) << row;
    }
}

TEST(ScreenPicturesDataTest, PauseAtlasesDimPanelAndPoint) {
    for (const char* code : {"LT", "LV", "EN"}) {
        SCOPED_TRACE(code);
        Picture atlas(std::string("GUI/pauze_") + code + ".tga");
        ASSERT_TRUE(atlas.loaded);
        // The dimming patch: dark and translucent all over.
        for (float s : {0.02f, 0.05f, 0.08f})
            for (float t : {0.92f, 0.95f, 0.98f}) {
                const Rgba c = atlas.At(s, t);
                EXPECT_GT(c.a, 80);
                EXPECT_LT(c.a, 230);
                EXPECT_LT(c.r + c.g + c.b, 120);
            }
        EXPECT_GT(atlas.OpaqueShare(0.02f, 0.98f, 0.22f, 0.88f, 200), 0.9) << "the panel";
        const double cursor = atlas.OpaqueShare(0, 0.27f, 0, 0.2f);
        EXPECT_GT(cursor, 0.1);
        EXPECT_LT(cursor, 0.9) << "an arrow, not a box";
    }
}

// The tile stretches the marks' outer tenths over its side strips.
TEST(ScreenPicturesDataTest, MissionMarksKeepTheirEdgesClear) {
    for (const char* name : {"GUI/spyna.tga", "GUI/pereita.tga"}) {
        SCOPED_TRACE(name);
        Picture mark(name);
        ASSERT_TRUE(mark.loaded);
        EXPECT_GT(mark.OpaqueShare(0.1f, 0.9f, 0.1f, 0.9f), 0.15);
        EXPECT_LT(mark.OpaqueShare(0, 0.1f, 0, 1), 0.01);
        EXPECT_LT(mark.OpaqueShare(0.9f, 1, 0, 1), 0.01);
    }
}

TEST(ScreenPicturesDataTest, PicturesHaveTheShapesTheirQuadsAssume) {
    struct Shape {
        const char* name;
        int widthOverHeight;
    };
    for (const Shape& shape : {Shape{"misijos/m01.tga", 2}, Shape{"misijos/m02.tga", 2}, Shape{"GUI/fonas.tga", 1},
                               Shape{"GUI/fonas1.tga", 1}, Shape{"GUI/logo.tga", 1}, Shape{"GUI/Sorvik_logo.tga", 1}}) {
        SCOPED_TRACE(shape.name);
        Picture picture(shape.name);
        ASSERT_TRUE(picture.loaded);
        const int w = picture.image.width, h = picture.image.height;
        EXPECT_EQ(w, shape.widthOverHeight * h);
        EXPECT_EQ(w & (w - 1), 0) << "a power of two";
        EXPECT_EQ(h & (h - 1), 0) << "a power of two";
    }
}

} // namespace
