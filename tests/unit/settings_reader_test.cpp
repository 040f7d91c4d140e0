/*
 * Tests LoadSettingsFrom, which reads nustatymai.cfg from a given folder into settings and other
 * globals by line position. The file holds a header, a blank line, the adapter name and the device
 * string, then one value per line, each followed by its label. The tests check the defaults and
 * console message for a missing file, and the quality presets picked by the quality flag. They
 * also check lenient booleans, exact language codes, LF line ends, and that reading stops at the
 * first bad line. Each test starts from ResetGameGlobals in a fresh mkdtemp folder and captures
 * stdout while the file is read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/GameValues.h"
#include "game/shared/Settings.h"
#include "support/GameState.h"

namespace {

class SettingsReaderTest : public ::testing::Test {
protected:
    std::string dir;
    // Tracks whether stdout capture is still running. TearDown ends the capture when a test never
    // called Load, since each CaptureStdout needs a matching GetCapturedStdout.
    bool capturing = false;

    void SetUp() override {
        ResetGameGlobals();
        char pattern[] = "/tmp/felmora-settings-XXXXXX";
        // mkdtemp fills in the Xs in place. dir keeps a trailing slash, and the defaults test
        // expects settings.gameDir to equal it.
        dir = std::string(mkdtemp(pattern)) + "/";
        testing::internal::CaptureStdout();
        capturing = true;
    }
    void TearDown() override {
        if (capturing) testing::internal::GetCapturedStdout();
        // Only this one file is ever written, so removing it leaves the folder empty for rmdir.
        std::remove((dir + "nustatymai.cfg").c_str());
        rmdir(dir.c_str());
    }
    // Binary mode writes CR LF exactly as given.
    void WriteFile(const std::string& text) { std::ofstream(dir + "nustatymai.cfg", std::ios::binary) << text; }
    std::string Load() {
        LoadSettingsFrom(dir.c_str());
        // The capture ends here, so TearDown must not end it again.
        capturing = false;
        return testing::internal::GetCapturedStdout();
    }
};

// The lines as the launcher writes them: value padded to 13 characters, label, CR LF.
std::string LauncherFile(const char* full, const char* vsync, const char* blur, const char* best, const char* sound,
                         const char* language) {
    auto line = [](const std::string& value, const char* label) {
        std::string padded = value;
        // Short values are padded with spaces to 13 characters, so '1024' gets 9 spaces before
        // 'X'. Longer values are kept whole.
        if (padded.size() < 13) padded.append(13 - padded.size(), ' ');
        return padded + label + "\r\n";
    };
    // The adapter name, the device string and the sound device name lines have no label. The
    // projected-shadows value is fixed at 1.
    return std::string("Felmora - nustatymai\r\n\r\nLlvmpipe adapter\r\n:0.0\r\n") + line("1024", "X") +
           line("768", "Y") + line("60", "FPS") + line("32", "BPP") + line("16", "Z-Buferio gylis") +
           line(full, "Full Screen") + line(vsync, "V-Sync") + line("1", "Projekciniai seseliai") +
           line(blur, "Motion Blur") + line(best, "Kiti nustatymai (1 - geriausi, 0 - prastesni)") +
           "OpenAL Soft\r\n" + line(sound, "Ijungtas garsas") + line(language, "Kalba");
}

TEST_F(SettingsReaderTest, MissingFileGivesBestQualityDefaultsSilentLithuanian) {
    // This message is printed when the file is missing. gpuStr stays null because no file was
    // opened.
    EXPECT_EQ(Load(), "Nustatymu failas nerastas, naudojami standartiniai nustatymai");
    EXPECT_EQ(settings.screenWidth, 800);
    EXPECT_EQ(settings.screenHeight, 600);
    EXPECT_EQ(settings.refreshRate, 75);
    EXPECT_EQ(settings.colorBits, 32);
    EXPECT_EQ(settings.zBuf, 24);
    EXPECT_FALSE(settings.fullScr);
    EXPECT_TRUE(settings.vSync);
    EXPECT_TRUE(settings.seseliai);
    EXPECT_FALSE(settings.motionBlur);
    EXPECT_TRUE(kitiNust);
    EXPECT_FALSE(garsIj);
    EXPECT_EQ(kalba, 0);
    EXPECT_EQ(settings.gpuStr, nullptr);
    EXPECT_EQ(settings.accumBits, 0);
    EXPECT_TRUE(multiTexture);
    EXPECT_EQ(textureMinFilter, static_cast<GLenum>(GL_LINEAR_MIPMAP_LINEAR));
    EXPECT_EQ(std::string(settings.gameDir), dir);
}

TEST_F(SettingsReaderTest, LauncherFileIsReadLineByLine) {
    WriteFile(LauncherFile("1", "0", "1", "0", "1", "EN"));
    EXPECT_EQ(Load(), "Uzkraunami nustatymai... OK");
    EXPECT_STREQ(settings.gpuPav, "Llvmpipe adapter");
    EXPECT_STREQ(settings.gpuStr, ":0.0");
    EXPECT_EQ(settings.screenWidth, 1024);
    EXPECT_EQ(settings.screenHeight, 768);
    EXPECT_EQ(settings.refreshRate, 60);
    EXPECT_EQ(settings.zBuf, 16);
    EXPECT_TRUE(settings.fullScr);
    EXPECT_FALSE(settings.vSync);
    EXPECT_TRUE(settings.seseliai);
    EXPECT_TRUE(settings.motionBlur);
    // The quality flag is 0 here, which selects the lower presets checked below.
    EXPECT_FALSE(kitiNust);
    EXPECT_STREQ(garsPav, "OpenAL Soft");
    EXPECT_TRUE(garsIj);
    EXPECT_STREQ(settings.languageCode, "EN");
    EXPECT_EQ(kalba, 2);
    // With motion blur on, accumBits takes the value of colorBits; with blur off, as in the next
    // test, it stays 0.
    EXPECT_EQ(settings.accumBits, settings.colorBits);
    // The lower-quality presets.
    EXPECT_FALSE(multiTexture);
    // 3600 and 22500 are 60 and 150 squared; the best presets use 130 and 300 squared.
    EXPECT_FLOAT_EQ(lodNear2, 3600.0f);
    EXPECT_FLOAT_EQ(lodFar2, 22500.0f);
    EXPECT_EQ(textureMinFilter, static_cast<GLenum>(GL_NEAREST_MIPMAP_NEAREST));
    EXPECT_FLOAT_EQ(tyreMarkPeriod, 0.2f);
    EXPECT_EQ(tyreMarkCount, 64);
}

TEST_F(SettingsReaderTest, BestQualityPresets) {
    WriteFile(LauncherFile("0", "1", "0", "1", "0", "LT"));
    Load();
    EXPECT_TRUE(multiTexture);
    EXPECT_FLOAT_EQ(lodNear2, 16900.0f);
    EXPECT_FLOAT_EQ(lodFar2, 90000.0f);
    EXPECT_FLOAT_EQ(tyreMarkPeriod, 0.1f);
    EXPECT_EQ(tyreMarkCount, 256);
    EXPECT_EQ(settings.accumBits, 0);
}

// A boolean is true for any non-zero number, 2 and -1 included. Lowercase 'lv' is not recognised
// and gives 0, as 'DE' does, while 'ENG' still gives 2.
TEST_F(SettingsReaderTest, BooleansAreAnyNonZeroNumberAndLanguageCodesExact) {
    struct Case {
        const char* full;
        const char* language;
        bool fullScr;
        int kalba;
    } cases[] = {
        {"2", "LV", true, 1}, {"-1", "lv", true, 0}, {"0", "EN", false, 2}, {"0", "ENG", false, 2}, {"0", "DE", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.full) + " " + c.language);
        // Globals are reset for each case so that one case's values cannot carry into the next.
        ResetGameGlobals();
        WriteFile(LauncherFile(c.full, "1", "0", "1", "1", c.language));
        LoadSettingsFrom(dir.c_str());
        EXPECT_EQ(settings.fullScr, c.fullScr);
        EXPECT_EQ(kalba, c.kalba);
    }
}

TEST_F(SettingsReaderTest, UnixLineEndsReadTheSame) {
    std::string text = LauncherFile("1", "0", "1", "0", "1", "LV");
    std::string unix;
    // Dropping every CR gives the same file with LF line ends.
    for (char ch : text)
        if (ch != '\r') unix.push_back(ch);
    WriteFile(unix);
    Load();
    EXPECT_STREQ(settings.gpuStr, ":0.0");
    EXPECT_EQ(settings.screenWidth, 1024);
    EXPECT_TRUE(garsIj);
    EXPECT_EQ(kalba, 1);
}

// After the first unreadable line every later field keeps its value from before.
TEST_F(SettingsReaderTest, MalformedFileKeepsDefaultsFromTheFirstBadLine) {
    // A 64-character device name stops reading before the width, while 63 characters are accepted.
    // A truncated or non-numeric line leaves that field and all later ones at their defaults.
    struct Case {
        const char* name;
        std::string text;
        int width, height, zBuf;
        bool vSync;
    } cases[] = {
        {"truncated after the width", "h\n\nadapter\ndevice\n1280 X\n", 1280, 600, 24, true},
        {"height not a number", "h\n\nadapter\ndevice\n1280 X\nabc Y\n75\n32\n16\n0\n0\n", 1280, 600, 24, true},
        {"device name too long", "h\n\nadapter\n" + std::string(64, 'd') + "\n1280 X\n1024\n", 800, 600, 24, true},
        {"63-character name fits", "h\n\nadapter\n" + std::string(63, 'd') + "\n1280 X\n1024\n60\n32\n16\n0\n0\n", 1280,
         1024, 16, false},
        {"empty file", "", 800, 600, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameGlobals();
        WriteFile(c.text);
        LoadSettingsFrom(dir.c_str());
        EXPECT_EQ(settings.screenWidth, c.width);
        EXPECT_EQ(settings.screenHeight, c.height);
        EXPECT_EQ(settings.zBuf, c.zBuf);
        EXPECT_EQ(settings.vSync, c.vSync);
        // Sound and language come after every bad line or after the end of each file, so they keep
        // their reset values.
        EXPECT_FALSE(garsIj);
        EXPECT_STREQ(settings.languageCode, "LT");
        EXPECT_NE(settings.gpuStr, nullptr); // the file opened, so the name buffer exists
    }
}

} // namespace
