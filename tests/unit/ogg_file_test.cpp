/*
 * Tests for KOggFile, which decodes an Ogg file into PCM one fixed-size chunk at a time. Each test
 * writes a tone file with WriteToneOgg and opens it through OpenError, which turns a thrown
 * C-string message into a return value. It then calls Fill repeatedly and compares the pcm buffer
 * one chunk at a time. The last test bypasses Open: it points data and the global currentOgg at a
 * stack array, calls the memory callbacks directly, and must clear both pointers before the object
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/OggFile.h"
#include "support/OggFixture.h"
#include "support/TempFolder.h"

namespace {

// A 16-bit stereo frame is 2 channels × 2 bytes, so a chunk of chunkBytes holds chunkBytes / 4
// frames.
const int chunkFrames = KOggFile::chunkBytes / 4; // 16-bit stereo

// Open signals failure by throwing a const char*. This returns that text, or "" when Open returned
// normally, so tests compare against "" for success.
std::string OpenError(KOggFile& ogg, const std::string& path) {
    try {
        ogg.Open(path.c_str());
    } catch (const char* message) {
        return message;
    }
    return "";
}

// Copies exactly one chunk so it can be compared after the next Fill overwrites pcm.
std::vector<unsigned char> Chunk(const KOggFile& ogg) {
    return std::vector<unsigned char>(ogg.pcm, ogg.pcm + KOggFile::chunkBytes);
}

class OggFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two and a half chunks: the tail is a partial chunk.
        path = folder.path + "track.ogg";
        // Two and a half chunks of stereo 44100 Hz frames: two full chunks followed by a
        // half-chunk tail.
        WriteToneOgg(path, chunkFrames * 5 / 2, 2, 44100);
    }
    TempFolder folder;
    std::string path;
};

TEST_F(OggFileTest, LoopingTrackWrapsToItsStartAndDropsThePartialTail) {
    KOggFile ogg;
    ogg.loop = true;
    ASSERT_EQ(OpenError(ogg, path), "");
    EXPECT_EQ(ogg.alFormat, AL_FORMAT_STEREO16);
    EXPECT_EQ(ogg.sampleRate, 44100);
    ASSERT_TRUE(ogg.Fill());
    const std::vector<unsigned char> first = Chunk(ogg);
    ASSERT_TRUE(ogg.Fill());
    const std::vector<unsigned char> second = Chunk(ogg);
    ASSERT_TRUE(ogg.Fill());
    // The half-chunk tail is skipped and decoding restarts at the beginning, so the third chunk
    // equals the first and the fourth equals the second.
    EXPECT_EQ(Chunk(ogg), first);
    ASSERT_TRUE(ogg.Fill());
    EXPECT_EQ(Chunk(ogg), second);
    ogg.Close();
    EXPECT_FALSE(ogg.opened);
    EXPECT_EQ(ogg.data, nullptr);
}

TEST_F(OggFileTest, TrackWithoutLoopEndsBeforeItsPartialTail) {
    KOggFile ogg;
    ASSERT_EQ(OpenError(ogg, path), "");
    EXPECT_TRUE(ogg.Fill());
    EXPECT_TRUE(ogg.Fill());
    // After the two full chunks Fill reports the end and keeps reporting it on later calls.
    EXPECT_FALSE(ogg.Fill());
    EXPECT_FALSE(ogg.Fill());
    ogg.Close();
}

// A track shorter than one chunk: the chunk holds the whole track once, then silence.
TEST_F(OggFileTest, ShortLoopingTrackIsPaddedWithSilence) {
    const std::string shortPath = folder.path + "short.ogg";
    // A quarter of a chunk's frames, so the track fills only part of the first chunk.
    WriteToneOgg(shortPath, chunkFrames / 4, 2, 44100);
    KOggFile ogg;
    ogg.loop = true;
    ASSERT_EQ(OpenError(ogg, shortPath), "");
    // Pre-filling with 0x55 means the zeros expected at the end can only come from Fill writing
    // silence, not from bytes left in the buffer.
    std::memset(ogg.pcm, 0x55, sizeof ogg.pcm);
    ASSERT_TRUE(ogg.Fill());
    const std::vector<unsigned char> chunk = Chunk(ogg);
    EXPECT_NE(std::vector<unsigned char>(chunk.begin(), chunk.begin() + 4096), std::vector<unsigned char>(4096, 0));
    EXPECT_EQ(std::vector<unsigned char>(chunk.end() - 4096, chunk.end()), std::vector<unsigned char>(4096, 0));
    ogg.Close();
}

TEST_F(OggFileTest, OpenReportsEachFailure) {
    KOggFile ogg;
    // A missing file fails before decoding. A non-Ogg file and an empty file both fail inside
    // ov_open_callbacks. After all three failures the object stays closed and Fill refuses to run.
    EXPECT_EQ(OpenError(ogg, folder.path + "none.ogg"), "failas neatidarytas");
    EXPECT_EQ(OpenError(ogg, folder.Write("text.ogg", std::string(5000, 'x'))), "ov_open_callbacks");
    EXPECT_EQ(OpenError(ogg, folder.Write("empty.ogg", "")), "ov_open_callbacks");
    EXPECT_FALSE(ogg.opened);
    EXPECT_EQ(ogg.data, nullptr);
    EXPECT_FALSE(ogg.Fill());
}

// Damage inside the stream ends the track like its end does, looping or not.
TEST_F(OggFileTest, DamagedStreamEndsWithoutCrashing) {
    std::string bytes;
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    // XORs every seventh byte between two thirds and five sixths of the file, leaving the headers
    // at the start intact so Open still succeeds.
    for (size_t i = bytes.size() * 2 / 3; i < bytes.size() * 5 / 6; i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    const std::string damaged = folder.Write("damaged.ogg", bytes);
    for (bool loop : {false, true}) {
        KOggFile ogg;
        ogg.loop = loop;
        ASSERT_EQ(OpenError(ogg, damaged), "") << bytes.size();
        // Eight Fills run past the two and a half chunks in both modes. Return values are not
        // checked; the test only requires that nothing crashes.
        for (int i = 0; i < 8; ++i)
            ogg.Fill();
        ogg.Close();
    }
}

TEST(OggCallbacksTest, SeekAndReadStayInsideTheBuffer) {
    unsigned char bytes[100];
    // Byte i holds the value i, so a read result shows the offset it came from.
    for (int i = 0; i < 100; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    KOggFile ogg;
    ogg.data = bytes;
    ogg.dataSize = sizeof bytes;
    currentOgg = &ogg;

    struct SeekCase {
        long start;
        ogg_int64_t offset;
        int whence;
        long expected;
    };
    // Every result is clamped to 0..100. For example, SEEK_SET 500 gives 100, SEEK_CUR −500 from
    // 50 gives 0, and SEEK_END +1 gives 100. An offset of 1<<32 also gives 100, so the 64-bit
    // offset is not cut to 32 bits, which would yield 0.
    const SeekCase cases[] = {
        {50, 10, SEEK_SET, 10}, {50, 10, SEEK_CUR, 60},  {50, -10, SEEK_END, 90},   {50, 0, SEEK_END, 100},
        {50, 500, SEEK_SET, 100}, {50, 60, SEEK_CUR, 100}, {50, -500, SEEK_CUR, 0}, {50, 1, SEEK_END, 100},
        {50, 1LL << 32, SEEK_SET, 100},
    };
    for (const SeekCase& c : cases) {
        ogg.readPos = static_cast<uint32_t>(c.start);
        EXPECT_EQ(SeekOggMemory(&ogg, c.offset, c.whence), c.expected) << c.offset << " " << c.whence;
        EXPECT_EQ(TellOggMemory(&ogg), c.expected);
    }

    unsigned char out[64] = {};
    ogg.readPos = 90;
    // From position 90 only 10 bytes remain, so 10 are read and out[9] holds byte 99. The next
    // read at the end returns 0.
    EXPECT_EQ(ReadOggMemory(out, 1, 64, &ogg), 10u);
    EXPECT_EQ(out[9], 99);
    EXPECT_EQ(ReadOggMemory(out, 1, 64, &ogg), 0u);
    SeekOggMemory(&ogg, 1000, SEEK_SET);
    // Seeking to 1000 clamps to 100, so reading 16 items of 4 bytes returns 0 items.
    EXPECT_EQ(ReadOggMemory(out, 4, 16, &ogg), 0u);
    EXPECT_EQ(CloseOggMemory(&ogg), 1);
    // Both pointers referred to this test's stack array and are cleared before it goes out of
    // scope.
    ogg.data = nullptr;
    currentOgg = nullptr;
}

} // namespace
