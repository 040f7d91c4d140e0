// The launcher's device, mode and sound lists on made-up machines: what is listed,
// what is preselected, and what is saved when a list has nothing to offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoxRecorder.h"
#include "support/LauncherFixture.h"

namespace {

using launcher::nustatymai;

class LauncherListsTest : public LauncherTest {};

const char savedFile[] =
    "Felmora - nustatymai\r\n\r\nSide\r\n\\\\.\\DISPLAY3\r\n"
    "800          X\r\n600          Y\r\n60           FPS\r\n32           BPP\r\n"
    "16           Z-Buferio gylis\r\n0            Full Screen\r\n1            V-Sync\r\n"
    "0            Projekciniai seseliai\r\n0            Motion Blur\r\n"
    "1            Kiti nustatymai (1 - geriausi, 0 - prastesni)\r\nUSB Headset\r\n"
    "0            Ijungtas garsas\r\nLV           Kalba\r\n";

TEST(LauncherModeTest, ModeTextIsWidthHeightBitsAtRefresh) {
    char text[64];
    launcher::DevModeStr(text, Mode(1024, 768, 32, 60));
    EXPECT_STREQ(text, "1024x768x32@60");
}

TEST_F(LauncherListsTest, OnlyModesTheGameCanUseAreListedInTheirOrder) {
    FakeMachine::Displays()[0].modes = {
        Mode(1024, 1280, 32, 60), Mode(640, 480, 8, 60),  Mode(800, 600, 32, 48),  Mode(640, 480, 16, 50),
        Mode(639, 480, 32, 60),   Mode(640, 479, 32, 60), Mode(1024, 768, 32, 60), Mode(640, 480, 16, 50),
    };
    OpenDialog();
    EXPECT_EQ(Entries(IDC_VIDEO_MODE), (std::vector<std::string>{"640x480x16@50", "1024x768x32@60", "640x480x16@50"}));
    EXPECT_EQ(launcher::formatuSk, 3);
    EXPECT_EQ(launcher::formatai[1].dmPelsWidth, 1024u);
}

TEST_F(LauncherListsTest, AtMost256ModesAreListed) {
    std::vector<DEVMODEA> modes;
    for (DWORD i = 0; i < 300; ++i)
        modes.push_back(Mode(800 + i, 600, 32, 60));
    FakeMachine::Displays()[0].modes = modes;
    OpenDialog();
    EXPECT_EQ(launcher::formatuSk, 256);
    ASSERT_EQ(Entries(IDC_VIDEO_MODE).size(), 256u);
    EXPECT_EQ(Entries(IDC_VIDEO_MODE).back(), "1055x600x32@60");
}

TEST_F(LauncherListsTest, WithoutAFileTheDesktopModeAndSystemLanguageArePreselected) {
    FakeMachine::Displays()[0].modes = {Mode(1920, 1080, 32, 60), Mode(1280, 1024, 32, 60), Mode(1280, 1024, 32, 75)};
    SetLocale("lt_LT.UTF-8");
    OpenDialog();
    EXPECT_EQ(SelectedText(IDC_DISPLAY_DEVICE), "Fake Monitor");
    EXPECT_EQ(SelectedText(IDC_VIDEO_MODE), "1280x1024x32@75");
    EXPECT_EQ(SelectedText(IDC_ZBUFFER), "24");
    EXPECT_EQ(SelectedText(IDC_SOUND_DEVICE), "OpenAL Soft");
    EXPECT_EQ(SelectedText(IDC_LANGUAGE), "LT");
    EXPECT_TRUE(Checked(IDC_FULL_SCREEN));
    EXPECT_TRUE(Checked(IDC_VSYNC));
    EXPECT_TRUE(Checked(IDC_SHADOWS));
    EXPECT_FALSE(Checked(IDC_MOTION_BLUR));
    EXPECT_TRUE(Checked(IDC_BEST_QUALITY));
    EXPECT_TRUE(Checked(IDC_SOUND_ON));
}

TEST_F(LauncherListsTest, TheSavedModeIsPreselectedByItsTextElseTheFirst) {
    struct Case {
        DWORD width;
        int expected;
    } cases[] = {{800, 2}, {1280, 0}, {640, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        FakeMachine::Displays()[0].modes = {Mode(1280, 1024, 32, 75), Mode(1024, 768, 32, 60), Mode(800, 600, 32, 60)};
        nustatymai = launcher::KLauncherSettings{};
        launcher::DevModeStr(nustatymai.formStr, Mode(c.width, c.width * 3 / 4, 32, 60));
        dlg = CreateDialogModel(MAKEINTRESOURCEA(IDD_SETTINGS), launcher::WndProc, 0);
        launcher::ListDisplayDevices(dlg);
        launcher::GautiFormatus(dlg);
        EXPECT_EQ(Selection(IDC_VIDEO_MODE), c.expected);
        DestroyDialogModel(dlg);
        dlg = nullptr;
    }
}

void ThreeDisplays() {
    FakeMachine::Displays() = {
        {"Main", {Mode(1280, 1024, 32, 60)}, Mode(1280, 1024, 32, 60)},
        {"Beamer", {Mode(1024, 768, 32, 60)}, Mode(1024, 768, 32, 60)},
        {"Side", {Mode(1024, 768, 32, 60), Mode(800, 600, 32, 60)}, Mode(1024, 768, 32, 60)},
    };
}

TEST_F(LauncherListsTest, TheSavedDisplayAndSoundDeviceArePreselected) {
    ThreeDisplays();
    FakeMachine::SetSoundOutputs({"OpenAL Soft", "USB Headset"}, "OpenAL Soft");
    WriteSettingsFile(savedFile);
    OpenDialog();
    EXPECT_EQ(Entries(IDC_DISPLAY_DEVICE), (std::vector<std::string>{"Main", "Beamer", "Side"}));
    EXPECT_EQ(SelectedText(IDC_DISPLAY_DEVICE), "Side");
    EXPECT_EQ(SelectedText(IDC_VIDEO_MODE), "800x600x32@60");
    EXPECT_EQ(SelectedText(IDC_ZBUFFER), "16");
    EXPECT_EQ(SelectedText(IDC_SOUND_DEVICE), "USB Headset");
    EXPECT_EQ(SelectedText(IDC_LANGUAGE), "LV");
    EXPECT_FALSE(Checked(IDC_FULL_SCREEN));
    EXPECT_FALSE(Checked(IDC_SOUND_ON));
}

// The file keeps the depth in bits, the list its index: each depth read is shown and
// written again as it was.
TEST_F(LauncherListsTest, TheSavedDepthIsPreselectedAndSavedAgain) {
    for (const std::string depth : {"16", "24", "32"}) {
        SCOPED_TRACE(depth);
        WriteSettingsFile(Replaced(savedFile, "16           Z-Buferio", depth + "           Z-Buferio"));
        launcher::pirmas = true;
        OpenDialog();
        EXPECT_EQ(SelectedText(IDC_ZBUFFER), depth);
        ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
        EXPECT_EQ(SavedLine(9), depth + "           Z-Buferio gylis");
        DestroyDialogModel(dlg);
        dlg = nullptr;
    }
}

TEST_F(LauncherListsTest, AbsentSavedDevicesFallBackToThePrimaryAndTheDefaultOutputsPrefix) {
    ThreeDisplays();
    FakeMachine::Displays().pop_back(); // "Side" is gone
    FakeMachine::SetSoundOutputs({"Speakers", "openal soft on HDMI", "OpenAL Soft on Speakers"}, "OpenAL Soft");
    WriteSettingsFile(savedFile);
    OpenDialog();
    EXPECT_EQ(SelectedText(IDC_DISPLAY_DEVICE), "Main");
    // Letter case ignored, the first match from the top.
    EXPECT_EQ(SelectedText(IDC_SOUND_DEVICE), "openal soft on HDMI");
}

TEST_F(LauncherListsTest, ChangingTheDisplayRelistsItsModesAndPreselectsTheSavedMode) {
    ThreeDisplays();
    WriteSettingsFile(savedFile);
    OpenDialog();
    ChooseDialogEntry(dlg, IDC_DISPLAY_DEVICE, 0);
    EXPECT_EQ(Entries(IDC_VIDEO_MODE), (std::vector<std::string>{"1280x1024x32@60"}));
    ChooseDialogEntry(dlg, IDC_VIDEO_MODE, 0);
    ChooseDialogEntry(dlg, IDC_DISPLAY_DEVICE, 2);
    EXPECT_EQ(SelectedText(IDC_VIDEO_MODE), "800x600x32@60");
    ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
    EXPECT_EQ(SavedLine(3), "Side");
    EXPECT_EQ(SavedLine(4), "\\\\.\\DISPLAY3");
    EXPECT_EQ(SavedLine(5), "800          X");
}

// More devices than the tables hold: the first 16 are listed; names are cut to 63
// characters when they are kept, so the file's name lines stay readable.
TEST_F(LauncherListsTest, SixteenDevicesAndSixtyThreeCharactersAtMost) {
    FakeMachine::Displays().clear();
    for (int i = 0; i < 20; ++i)
        FakeMachine::Displays().push_back({"Display " + std::to_string(i) + std::string(100, '.'),
                                           {Mode(1024, 768, 32, 60)}, Mode(1024, 768, 32, 60)});
    std::vector<std::string> outputs;
    for (int i = 0; i < 20; ++i)
        outputs.push_back("Output " + std::to_string(i) + std::string(70, '-'));
    FakeMachine::SetSoundOutputs(outputs, "Output 1");
    OpenDialog();
    EXPECT_EQ(Entries(IDC_DISPLAY_DEVICE).size(), 16u);
    EXPECT_EQ(Entries(IDC_SOUND_DEVICE).size(), 16u);
    EXPECT_EQ(launcher::garsSk, 16);
    EXPECT_EQ(std::string(launcher::garsIreng[15]), outputs[15].substr(0, 63));
    ChooseDialogEntry(dlg, IDC_DISPLAY_DEVICE, 15);
    ChooseDialogEntry(dlg, IDC_SOUND_DEVICE, 15);
    ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
    EXPECT_EQ(SavedLine(3), FakeMachine::Displays()[15].name.substr(0, 63));
    EXPECT_EQ(SavedLine(4), "\\\\.\\DISPLAY16");
    EXPECT_EQ(SavedLine(15), outputs[15].substr(0, 63));

    // The cut names are what is found again next time.
    DestroyDialogModel(dlg);
    launcher::pirmas = true;
    OpenDialog();
    EXPECT_EQ(Selection(IDC_DISPLAY_DEVICE), 15);
    EXPECT_EQ(Selection(IDC_SOUND_DEVICE), 15);
}

// A name of `bytes` ASCII characters.
std::string AsciiName(size_t bytes) {
    std::string name = "USB Headset ";
    name.resize(bytes, '-');
    return name;
}

class LauncherNamesTest : public LauncherListsTest {
protected:
    // Chooses the entries, saves, and opens the launcher again on the saved file.
    void SaveAndReopen(int display, int sound) {
        ChooseDialogEntry(dlg, IDC_DISPLAY_DEVICE, display);
        ChooseDialogEntry(dlg, IDC_SOUND_DEVICE, sound);
        ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
        DestroyDialogModel(dlg);
        launcher::pirmas = true;
        OpenDialog();
    }
};

// A name line holds at most 63 bytes: a longer name is cut there, or before the
// character that byte 63 is part of, so the line stays whole UTF-8. The cut name finds
// its device again; the lists show the names whole.
TEST_F(LauncherNamesTest, LongNamesAreCutAtACharacterAndFoundAgain) {
    const struct {
        const char* what;
        std::string name;
        std::string saved;
    } cases[] = {
        {"62 ASCII bytes", AsciiName(62), AsciiName(62)},
        {"63 ASCII bytes", AsciiName(63), AsciiName(63)},
        {"64 ASCII bytes", AsciiName(64), AsciiName(63)},
        {"70 ASCII bytes", AsciiName(70), AsciiName(63)},
        // U+00E4, two bytes C3 A4
        {"byte 63 begins a 2-byte character", AsciiName(62) + "\xC3\xA4 Stereo", AsciiName(62)},
        {"a 2-byte character ends at byte 63", AsciiName(61) + "\xC3\xA4 Stereo", AsciiName(61) + "\xC3\xA4"},
        // U+20AC, three bytes E2 82 AC
        {"byte 63 is inside a 3-byte character", AsciiName(61) + "\xE2\x82\xAC Stereo", AsciiName(61)},
        {"byte 63 begins a 3-byte character", AsciiName(62) + "\xE2\x82\xAC Stereo", AsciiName(62)},
        // U+1F3A7, four bytes F0 9F 8E A7
        {"byte 63 is inside a 4-byte character", AsciiName(60) + "\xF0\x9F\x8E\xA7 Stereo", AsciiName(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine::Displays().push_back({c.name, {Mode(1024, 768, 32, 60)}, Mode(1024, 768, 32, 60)});
        FakeMachine::SetSoundOutputs({"OpenAL Soft", c.name}, "OpenAL Soft");
        launcher::pirmas = true;
        OpenDialog();
        SaveAndReopen(1, 1);
        EXPECT_EQ(SavedLine(3), c.saved);
        EXPECT_EQ(SavedLine(15), c.saved);
        EXPECT_EQ(SelectedText(IDC_DISPLAY_DEVICE), c.name);
        EXPECT_EQ(SelectedText(IDC_SOUND_DEVICE), c.name);
        DestroyDialogModel(dlg);
        dlg = nullptr;
        FakeMachine::Displays().pop_back();
    }
}

// Sound outputs whose saved texts are alike. A name that fits whole and is the saved
// text is taken first; otherwise the later of the names cut to the saved text. Names
// that cut to the same text cannot be told apart by the file.
TEST_F(LauncherNamesTest, TheSavedSoundOutputAmongNamesThatShareTheirStart) {
    const std::string whole = AsciiName(63);
    const std::string longer = whole + " Digital";
    const struct {
        const char* what;
        std::vector<std::string> outputs;
        int chosen;
        int found;
    } cases[] = {
        {"the one that fits whole, listed first", {"OpenAL Soft", whole, longer}, 1, 1},
        {"the one that fits whole, listed last", {"OpenAL Soft", longer, whole}, 2, 2},
        // Its saved text is the other's whole name.
        {"the longer one", {"OpenAL Soft", whole, longer}, 2, 1},
        {"the first of two longer ones", {"OpenAL Soft", whole + " one", whole + " two"}, 1, 2},
        {"the last of two longer ones", {"OpenAL Soft", whole + " one", whole + " two"}, 2, 2},
        // Both are saved as their first 62 bytes: the characters across byte 63 do not fit.
        {"two names apart only from byte 63 on",
         {"OpenAL Soft", AsciiName(62) + "\xC3\xA4 Stereo", AsciiName(62) + "\xE2\x82\xAC Stereo"}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine::SetSoundOutputs(c.outputs, "OpenAL Soft");
        launcher::pirmas = true;
        OpenDialog();
        SaveAndReopen(0, c.chosen);
        EXPECT_EQ(Selection(IDC_SOUND_DEVICE), c.found);
        DestroyDialogModel(dlg);
        dlg = nullptr;
    }
}

// A machine without displays or sound outputs: empty lists, no box, and a file that
// keeps the loaded values where the lists had nothing.
TEST_F(LauncherListsTest, NothingToListStillSavesAValidFile) {
    struct Case {
        const char* what;
        bool noSoundList;
        const char* defaultOutput;
    } cases[] = {{"no OpenAL list", true, "OpenAL Soft"}, {"no default output", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMachine::Displays().clear();
        FakeMachine::SetSoundOutputs({"Some Output"}, c.defaultOutput);
        if (c.noSoundList) FakeMachine::RemoveSoundList();
        WriteSettingsFile(Replaced(savedFile, "16           Z-Buferio", "20           Z-Buferio"));
        nustatymai = launcher::KLauncherSettings{};
        launcher::pirmas = true;
        BoxRecorder boxes;
        OpenDialog();
        EXPECT_TRUE(Entries(IDC_DISPLAY_DEVICE).empty());
        EXPECT_TRUE(Entries(IDC_VIDEO_MODE).empty());
        EXPECT_EQ(Selection(IDC_SOUND_DEVICE), -1);
        EXPECT_EQ(Selection(IDC_ZBUFFER), -1);
        EXPECT_TRUE(boxes.boxes().empty());
        ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
        EXPECT_EQ(SavedLine(3), "Side");
        EXPECT_EQ(SavedLine(4), "\\\\.\\DISPLAY3");
        EXPECT_EQ(SavedLine(5), "800          X");
        EXPECT_EQ(SavedLine(6), "600          Y");
        // A depth the file gave that is none of the three is saved as the default.
        EXPECT_EQ(SavedLine(9), "24           Z-Buferio gylis");
        EXPECT_EQ(SavedLine(15), "USB Headset");
        EXPECT_EQ(SavedLine(17), "LV           Kalba");
        DestroyDialogModel(dlg);
        dlg = nullptr;
    }
}

// A display whose modes are all unusable gets an empty list; the device is VGA
// compatible and not removable, so no box says more.
TEST_F(LauncherListsTest, ADisplayWithoutUsableModesListsNone) {
    FakeMachine::Displays()[0].modes = {Mode(640, 480, 8, 60), Mode(320, 200, 32, 70)};
    BoxRecorder boxes;
    OpenDialog();
    EXPECT_TRUE(Entries(IDC_VIDEO_MODE).empty());
    EXPECT_EQ(Selection(IDC_VIDEO_MODE), -1);
    EXPECT_TRUE(boxes.boxes().empty());
    ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
    EXPECT_EQ(SavedLine(5), "1280         X"); // the default: the desktop's width
}

} // namespace
