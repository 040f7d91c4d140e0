/*
 * Loads hand-built and generated WAV files through the game's reader and checks what it reports.
 * LoadError turns the C string the reader throws into a std::string, empty when Load returns, so
 * each case compares either one message or, on success, the format, data size and samples. Free
 * runs after every load, failed or not, so one reader can be reused. The chunk scan covers only
 * the file's first 1024 bytes and needs the format chunk before the data chunk. The envelope and
 * duration depend on the format's byte rate, and a zero byte rate is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/WaveFile.h"
#include "support/TempFolder.h"
#include "support/WavFixtures.h"

namespace {

struct WaveCase {
    const char* what;
    std::string bytes;
    const char* error; // null: the file loads
    ALenum format;
    uint32_t dataBytes;
};

// In the standard fmt chunk layout, bytes 8 to 11 of the body hold the average byte rate; this
// writes 0 there as a little-endian 4-byte field.
WavChunk ZeroByteRate(WavChunk format) {
    format.body.replace(8, 4, LittleEndian(0, 4));
    return format;
}

// Returns the thrown message, or an empty string when Load finishes; a throw of any other type
// passes through.
std::string LoadError(KWaveFile& reader, const std::string& path) {
    try {
        reader.Load(path.c_str());
    } catch (const char* message) {
        return message;
    }
    return "";
}

TEST(WaveFileTest, ScansTheChunksOfTheFirst1024Bytes) {
    // A chunk header claiming 0xFFFFFFF0 bytes. Adding it to the scan position would pass the
    // 32-bit limit, and the case expects the reader to give up rather than find the data chunk
    // behind it.
    WavChunk hugeSkipped{"junk", "", 0xFFFFFFF0u};
    const std::vector<WaveCase> cases = {
        {"18-byte format chunk", RiffFile({FormatChunk(1, 22050, 16, 2), DataChunk(100)}), nullptr,
         AL_FORMAT_MONO16, 100},
        {"data behind a long list chunk",
         RiffFile({FormatChunk(1, 22050, 16), {"LIST", std::string(1100, 'x')}, DataChunk(100)}),
         "nerastas 'data' blokas", 0, 0},
        {"data before fmt", RiffFile({DataChunk(100), FormatChunk(1, 22050, 16)}), "nerastas 'data' blokas", 0, 0},
        {"no format chunk", RiffFile({{"LIST", "abcd"}, DataChunk(100)}), "nerastas 'fmt ' blokas", 0, 0},
        {"8-bit mono", RiffFile({FormatChunk(1, 11025, 8), DataChunk(333)}), nullptr, AL_FORMAT_MONO8, 333},
        {"8-bit stereo", RiffFile({FormatChunk(2, 11025, 8), DataChunk(200)}), nullptr, AL_FORMAT_STEREO8, 200},
        {"16-bit stereo", RiffFile({FormatChunk(2, 44100, 16), DataChunk(400)}), nullptr, AL_FORMAT_STEREO16, 400},
        {"24-bit stereo falls back", RiffFile({FormatChunk(2, 44100, 24), DataChunk(600)}), nullptr,
         AL_FORMAT_MONO16, 600},
        {"data larger than the file", RiffFile({FormatChunk(1, 22050, 16), {"data", "abcd", 1000000}}),
         "'data' blokas ilgesnis uz faila", 0, 0},
        {"a size that would wrap a 32-bit position", RiffFile({FormatChunk(1, 22050, 16), hugeSkipped, DataChunk(8)}),
         "nerastas 'data' blokas", 0, 0},
        {"file ends inside the format chunk", RiffFile({FormatChunk(1, 22050, 16)}).substr(0, 28),
         "nerastas 'fmt ' blokas", 0, 0},
        {"empty file", "", "nerastas 'fmt ' blokas", 0, 0},
    };
    TempFolder folder;
    // Cases that expect an error leave format and size at 0 and compare only the message. The long
    // list case fails because its 1100 bytes push the data chunk past the first 1024, and the
    // 24-bit case loads as 16-bit mono.
    for (const WaveCase& test : cases) {
        SCOPED_TRACE(test.what);
        KWaveFile reader;
        const std::string error = LoadError(reader, folder.Write("case.wav", test.bytes));
        if (test.error) {
            EXPECT_EQ(error, test.error);
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(reader.alFormat, test.format);
            EXPECT_EQ(reader.dataBytes, test.dataBytes);
            ASSERT_NE(reader.samples, nullptr);
            // The last sample byte must equal (dataBytes − 1) × 37 truncated to 8 bits, which
            // shows the whole data chunk was read, not just a prefix.
            EXPECT_EQ(reader.samples[test.dataBytes - 1], static_cast<unsigned char>((test.dataBytes - 1) * 37));
        }
        // Free runs after failed loads too, so a reader must be freeable whatever state Load left
        // it in.
        reader.Free();
    }
}

TEST(WaveFileTest, MissingFileIsReportedAndFreeClearsTheRecord) {
    KWaveFile reader;
    // A path that cannot be opened gives its own message before any chunk is read.
    EXPECT_EQ(LoadError(reader, "/nonexistent/none.wav"), "failas nerastas");

    TempFolder folder;
    ASSERT_EQ(LoadError(reader, folder.Write("a.wav", MonoWav(22050))), "");
    EXPECT_FLOAT_EQ(reader.duration, 1.0f);
    EXPECT_EQ(reader.sampleRate, 22050u);
    reader.Free();
    // Free clears both chunk flags, the sample pointer and the size, so the record looks as it did
    // before any load.
    EXPECT_FALSE(reader.haveFmt || reader.haveData);
    EXPECT_EQ(reader.samples, nullptr);
    EXPECT_EQ(reader.dataBytes, 0u);
}

// The envelope reads 16-bit samples; 8-bit data holds half as many, and the windows
// must stop at its end.
TEST(WaveFileTest, EnvelopeStaysInsideTheData) {
    TempFolder folder;
    KWaveFile reader;
    ASSERT_EQ(LoadError(reader, folder.Write("b.wav", RiffFile({FormatChunk(1, 6000, 8), DataChunk(6000)}))), "");
    reader.ComputeEnvelope();
    EXPECT_EQ(reader.envelopeCount, 30); // 3000 16-bit samples in windows of 100
    reader.Free();

    ASSERT_EQ(LoadError(reader, folder.Write("c.wav", MonoWav(6000, 6000))), "");
    reader.ComputeEnvelope();
    // Sixty windows of 100 means 6000 16-bit samples were covered.
    EXPECT_EQ(reader.envelopeCount, 60);
    reader.Free();
}

// The 44 bytes that fuzzing found: a mono format of rate 60 whose byte rate is 0 and
// an empty data chunk. The duration was NaN and the envelope converted it to a count.
TEST(WaveFileTest, FormatWithoutAByteRateIsRefused) {
    const std::string bytes = RiffFile({ZeroByteRate(FormatChunk(1, 60, 16)), DataChunk(0)});
    ASSERT_EQ(bytes.size(), 44u);
    TempFolder folder;
    KWaveFile reader;
    EXPECT_EQ(LoadError(reader, folder.Write("zero.wav", bytes)), "'fmt ' bloke baitu per sekunde skaicius lygus 0");
    // After the refused load the envelope is computed anyway and must stay at zero windows.
    reader.ComputeEnvelope();
    EXPECT_EQ(reader.envelopeCount, 0);
    reader.Free();
}

// Every generated sound, read back with the game's reader: its byte rate and block
// align agree with its rate, channels and bits, so its duration is the sound's length.
TEST(WaveFileTest, GeneratedSoundsHaveConsistentFormats) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(FELMORA_OUTPUT_DIR) + "/duomenys/garsai")) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++sounds;
        KWaveFile reader;
        ASSERT_EQ(LoadError(reader, entry.path().string()), "");
        // Bytes per frame, for example 2 channels × 16 bits / 8 = 4. The block align, byte rate
        // and data size must all agree with it.
        const uint32_t frameBytes = reader.channels * reader.bitsPerSample / 8u;
        EXPECT_EQ(reader.blockAlign, frameBytes);
        EXPECT_EQ(reader.avgBytesPerSec, reader.sampleRate * frameBytes);
        EXPECT_EQ(reader.dataBytes % frameBytes, 0u);
        // Duration counts whole frames over the rate: 88200 bytes of 16-bit stereo at 22050 Hz is
        // 22050 frames, or 1 s.
        EXPECT_FLOAT_EQ(reader.duration, static_cast<float>(reader.dataBytes / frameBytes) / reader.sampleRate);
        reader.Free();
    }
    // Without a lower bound, a missing or empty folder would pass with no sound checked.
    EXPECT_GE(sounds, 6);
}

} // namespace
