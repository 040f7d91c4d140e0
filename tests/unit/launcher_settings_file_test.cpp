// The settings file as the launcher writes and reads it: the exact bytes, and what a
// damaged file leaves of the defaults.
#include <gtest/gtest.h>

#include <string>

#include "launcher/Settings.h"
#include "launcher/SettingsFile.h"
#include "support/LauncherFixture.h"

namespace {

using launcher::KLauncherSettings;
using launcher::nustatymai;

// Sixty-three characters, the most a name line keeps: this name is written whole, and with one
// more character appended the damaged-file test expects nothing from the file to be kept.
const std::string name63 = "Adapter with a description of exactly sixty-three characters ok";

// Sets every field the file stores so goldenFile can be matched byte for byte. A stored number is
// not always what is written: zBuf 1 comes out as 24 on the depth line, and kalba 2 as EN.
KLauncherSettings KnownValues() {
    KLauncherSettings values{};
    launcher::CopyName(values.gpuPav, name63.c_str());
    launcher::CopyName(values.gpuStr, "\\\\.\\DISPLAY1");
    // Mode takes width, height, bits and refresh, but the file writes them as X, Y, FPS and BPP:
    // 1024, 768, 60, then 32.
    values.formatas = Mode(1024, 768, 32, 60);
    values.zBuf = 1;
    values.fullScr = true;
    values.vSync = false;
    values.seseliai = true;
    values.motionBlur = true;
    values.kitiNust = false;
    launcher::CopyName(values.garsPav, "OpenAL Soft");
    values.garsIj = true;
    values.kalba = 2;
    return values;
}

// Seventeen CRLF lines. Each number is left-aligned and padded with spaces to 13 columns before
// its label, for example 1024 followed by nine spaces.
const char goldenFile[] =
    "Felmora - nustatymai\r\n"
    "\r\n"
    "Adapter with a description of exactly sixty-three characters ok\r\n"
    "\\\\.\\DISPLAY1\r\n"
    "1024         X\r\n"
    "768          Y\r\n"
    "60           FPS\r\n"
    "32           BPP\r\n"
    "24           Z-Buferio gylis\r\n"
    "1            Full Screen\r\n"
    "0            V-Sync\r\n"
    "1            Projekciniai seseliai\r\n"
    "1            Motion Blur\r\n"
    "0            Kiti nustatymai (1 - geriausi, 0 - prastesni)\r\n"
    "OpenAL Soft\r\n"
    "1            Ijungtas garsas\r\n"
    "EN           Kalba\r\n";

TEST(LauncherSettingsFileTest, WritesTheSeventeenLinesByteForByte) {
    ASSERT_EQ(name63.size(), 63u);
    EXPECT_EQ(launcher::SettingsFileText(KnownValues()), goldenFile);
}

TEST(LauncherSettingsFileTest, AValueLongerThanItsFieldIsWrittenWhole) {
    KLauncherSettings values = KnownValues();
    // The largest DWORD has ten digits. It is written in full and still followed by three spaces,
    // so no digit is lost.
    values.formatas.dmPelsWidth = 4294967295u;
    const std::string text = launcher::SettingsFileText(values);
    // Searching with the CRLFs on both sides matches the whole line; on failure the whole text is
    // printed.
    EXPECT_NE(text.find("\r\n4294967295   X\r\n"), std::string::npos) << text;
}

class LauncherSettingsReadTest : public LauncherTest {};

TEST_F(LauncherSettingsReadTest, ReadsBackWhatItWrote) {
    WriteSettingsFile(goldenFile);
    // PradReiksmes sets the defaults, and Uzkrauti then overwrites them from the file; the
    // damaged-file test depends on this order.
    launcher::PradReiksmes();
    launcher::Uzkrauti();
    const KLauncherSettings expected = KnownValues();
    EXPECT_STREQ(nustatymai.gpuPav, expected.gpuPav);
    EXPECT_STREQ(nustatymai.gpuStr, expected.gpuStr);
    EXPECT_EQ(nustatymai.formatas.dmPelsWidth, 1024u);
    EXPECT_EQ(nustatymai.formatas.dmPelsHeight, 768u);
    EXPECT_EQ(nustatymai.formatas.dmDisplayFrequency, 60u);
    EXPECT_EQ(nustatymai.formatas.dmBitsPerPel, 32u);
    EXPECT_EQ(nustatymai.zBuf, 1);
    EXPECT_TRUE(nustatymai.fullScr);
    EXPECT_FALSE(nustatymai.vSync);
    EXPECT_TRUE(nustatymai.seseliai);
    EXPECT_TRUE(nustatymai.motionBlur);
    EXPECT_FALSE(nustatymai.kitiNust);
    EXPECT_STREQ(nustatymai.garsPav, "OpenAL Soft");
    EXPECT_TRUE(nustatymai.garsIj);
    EXPECT_EQ(nustatymai.kalba, 2);
    // formStr has no line in the file: it is rebuilt from the mode that was read, in the same text
    // form the mode list uses.
    EXPECT_STREQ(nustatymai.formStr, "1024x768x32@60");
    // And writes the same bytes again.
    EXPECT_EQ(launcher::SettingsFileText(nustatymai), goldenFile);
}

// What is left after reading, in the file's order of lines 3..17.
struct ReadValues {
    std::string gpuPav;
    DWORD width;
    int zBuf;
    bool fullScr, vSync, seseliai, motionBlur, kitiNust;
    std::string garsPav;
    bool garsIj;
    int kalba;
    std::string formStr;
};

// Each pass finds the first CRLF left and erases its CR, so the loop stops once only LF line ends
// remain.
std::string WithUnixLineEnds(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// Steps past the first `lines` CRLFs and keeps the text up to that point; 8 keeps the title
// through the BPP line.
std::string CutAfterLine(const std::string& text, int lines) {
    size_t at = 0;
    for (int i = 0; i < lines; ++i)
        at = text.find("\r\n", at) + 2;
    return text.substr(0, at);
}

// The defaults on the fake machine (1280 x 1024 at 75 Hz) in a Latvian locale.
TEST_F(LauncherSettingsReadTest, ADamagedFileKeepsTheDefaultsFromItsFirstBadLine) {
    const std::string file = goldenFile;
    const std::string name64 = name63 + "!";
    // Kalba 1 here is the language the Latvian locale gives. The Unix case shows LT read as 0, and
    // the golden file's EN as 2.
    const ReadValues defaults = {"", 1280, 1, true, true, true, false, true, "", true, 1, "1280x1024x32@75"};
    struct Case {
        const char* what;
        bool present;
        std::string text;
        ReadValues expected;
    } cases[] = {
        {"no file", false, "", defaults},
        {"a 2 on the full-screen line", true, Replaced(file, "1            Full Screen", "2            Full Screen"),
         {name63, 1024, 1, true, true, true, false, true, "", true, 1, "1024x768x32@60"}},
        {"20 on the depth line", true, Replaced(file, "24           Z-Buferio", "20           Z-Buferio"),
         {name63, 1024, 20, true, false, true, true, false, "OpenAL Soft", true, 2, "1024x768x32@60"}},
        {"language DE", true, Replaced(file, "EN           Kalba", "DE           Kalba"),
         {name63, 1024, 1, true, false, true, true, false, "OpenAL Soft", true, 1, "1024x768x32@60"}},
        {"a 64-character name on line 3", true, Replaced(file, name63, name64), defaults},
        {"the file cut after line 8", true, CutAfterLine(file, 8),
         {name63, 1024, 1, true, true, true, false, true, "", true, 1, "1024x768x32@60"}},
        {"Unix line ends", true, Replaced(WithUnixLineEnds(file), "EN  ", "LT  "),
         {name63, 1024, 1, true, false, true, true, false, "OpenAL Soft", true, 0, "1024x768x32@60"}},
    };
    SetLocale("lv_LV.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.present)
            WriteSettingsFile(c.text);
        else
            std::remove((folder.path + "nustatymai.cfg").c_str());
        // Zeroing first means a value left from the previous case cannot pass for a default.
        nustatymai = KLauncherSettings{};
        launcher::PradReiksmes();
        launcher::Uzkrauti();
        EXPECT_EQ(nustatymai.gpuPav, c.expected.gpuPav);
        EXPECT_EQ(nustatymai.formatas.dmPelsWidth, c.expected.width);
        EXPECT_EQ(nustatymai.zBuf, c.expected.zBuf);
        EXPECT_EQ(nustatymai.fullScr, c.expected.fullScr);
        EXPECT_EQ(nustatymai.vSync, c.expected.vSync);
        EXPECT_EQ(nustatymai.seseliai, c.expected.seseliai);
        EXPECT_EQ(nustatymai.motionBlur, c.expected.motionBlur);
        EXPECT_EQ(nustatymai.kitiNust, c.expected.kitiNust);
        EXPECT_EQ(nustatymai.garsPav, c.expected.garsPav);
        EXPECT_EQ(nustatymai.garsIj, c.expected.garsIj);
        EXPECT_EQ(nustatymai.kalba, c.expected.kalba);
        EXPECT_EQ(nustatymai.formStr, c.expected.formStr);
    }
}

} // namespace
