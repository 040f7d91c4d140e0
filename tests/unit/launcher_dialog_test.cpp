// The settings dialog's procedure: its first activation, the buttons and the start of
// the game, the three word sets, the keyboard layout notice and the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/Languages.h"
#include "launcher/WinMain.h"
#include "platform/painting.h"
#include "support/BoxRecorder.h"
#include "support/LauncherFixture.h"
#include "support/ShellRecorder.h"

namespace {

using launcher::nustatymai;

// Runs the launcher's dialog procedure on a dialog model, either directly or through WinMain with
// a dialog runner that the test replaces.
class LauncherDialogTest : public LauncherTest {
protected:
    // What the person does in the dialog WinMain runs.
    static void (*action)(HWND dlg);
    // These are static because `RunDialog` goes to `SetDialogRunner` as a plain function pointer,
    // which cannot capture the fixture.
    static HWND runningDialog;

    static void RunDialog(HWND dialog) {
        runningDialog = dialog;
        // The dialog is activated first, as a shown dialog would be, so the first-activation setup
        // runs before the action.
        ActivateDialog(dialog, true);
        action(dialog);
        // A dialog left open is ended here, so the test does not hang; the test sees it.
        if (!DialogHasEnded(dialog, nullptr)) {
            ADD_FAILURE() << "the dialog did not end";
            // It is ended with code 99, so WinMain returns and the failure is reported instead of
            // the test hanging.
            EndDialog(dialog, 99);
        }
    }

    // Runs the launcher's WinMain with the dialog driven by the action; records what
    // it starts, and whether the dialog and the file were there at that moment.
    std::vector<RecordedStart> RunLauncher(void (*what)(HWND)) {
        action = what;
        SetDialogRunner(RunDialog);
        // The callback runs when the game is started and records whether the Exit control still
        // exists and whether the settings file is on disk at that moment.
        ShellRecorder starts([this] {
            return std::string(FindDialogItem(runningDialog, IDC_EXIT) ? "dialog open" : "dialog gone") +
                   (SettingsFileExists() ? ", file saved" : ", no file");
        });
        EXPECT_EQ(launcher::WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW), 0);
        // The runner is cleared, so later tests that open dialogs directly are not driven by this
        // action.
        SetDialogRunner(nullptr);
        return starts.starts();
    }
};

void (*LauncherDialogTest::action)(HWND) = nullptr;
HWND LauncherDialogTest::runningDialog = nullptr;

TEST_F(LauncherDialogTest, SaveAndPlaySavesThenStartsTheGameOnceTheDialogHasEnded) {
    // The third video-mode entry is chosen, so the saved file's fifth line shows that mode; the
    // start is recorded only after the dialog has ended and the file has been written.
    const std::vector<RecordedStart> starts = RunLauncher([](HWND dlg) {
        ChooseDialogEntry(dlg, IDC_VIDEO_MODE, 2);
        ClickDialogButton(dlg, IDC_SAVE_AND_PLAY);
    });
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].verb, "open");
    EXPECT_EQ(starts[0].file, "Felmora.exe");
    EXPECT_FALSE(starts[0].hadParameters);
    EXPECT_FALSE(starts[0].hadDirectory);
    EXPECT_EQ(starts[0].showCommand, SW_SHOW);
    EXPECT_EQ(starts[0].whenStarted, "dialog gone, file saved");
    EXPECT_EQ(SavedLine(5), "800          X");
}

TEST_F(LauncherDialogTest, SaveAndExitSavesAndStartsNothing) {
    const std::vector<RecordedStart> starts = RunLauncher([](HWND dlg) { ClickDialogButton(dlg, IDC_SAVE_AND_EXIT); });
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(SavedLine(1), "Felmora - nustatymai");
    EXPECT_EQ(SavedLine(17), "EN           Kalba");
}

TEST_F(LauncherDialogTest, ExitAndTheCloseBoxNeitherSaveNorStart) {
    // The unary `+` turns each capture-less lambda into a function pointer, so both share one
    // element type in the list.
    for (void (*leave)(HWND) : {+[](HWND dlg) { ClickDialogButton(dlg, IDC_EXIT); },
                                +[](HWND dlg) { CloseDialogBox(dlg); }}) {
        // `launcher::pirmas` is set back to true before each run, so the second run starts the
        // same way as the first.
        launcher::pirmas = true;
        EXPECT_TRUE(RunLauncher(leave).empty());
        EXPECT_FALSE(SettingsFileExists());
    }
}

TEST_F(LauncherDialogTest, EnterAndEscapeDoNothing) {
    OpenDialog();
    // Neither key ends the dialog, saves the file or sets `launcher::zaisti`.
    for (int key : {VK_RETURN, VK_ESCAPE})
        PressDialogKey(dlg, key);
    EXPECT_FALSE(DialogHasEnded(dlg, nullptr));
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_FALSE(launcher::zaisti);
}

TEST_F(LauncherDialogTest, TheFirstActivationReplacesTheInitialTextsOnce) {
    SetLocale("lt_LT.UTF-8");
    dlg = CreateDialogModel(MAKEINTRESOURCEA(IDD_SETTINGS), launcher::WndProc, 0);
    // Before the first activation the dialog shows its resource texts and the display list is
    // still empty.
    EXPECT_EQ(DialogCaption(dlg), "Nustatymai");
    EXPECT_EQ(Text(IDC_DISPLAY_DEVICE_LABEL), "Display Device:");
    EXPECT_EQ(Text(IDC_SAVE_AND_PLAY), "Issaugoti ir &zaisti");
    EXPECT_TRUE(Entries(IDC_DISPLAY_DEVICE).empty());
    ActivateDialog(dlg, true);
    EXPECT_EQ(Text(IDC_DISPLAY_DEVICE_LABEL), "Vaizdo irenginys");
    EXPECT_EQ(Text(IDC_SAVE_AND_PLAY), "Issaugoti ir zaisti");
    ChooseDialogEntry(dlg, IDC_VIDEO_MODE, 1);
    // Deactivating and activating again keeps the chosen entry, because the setup runs only on the
    // first activation.
    ActivateDialog(dlg, false);
    ActivateDialog(dlg, true);
    EXPECT_EQ(Selection(IDC_VIDEO_MODE), 1) << "a later activation set the dialog up again";
    EXPECT_EQ(Entries(IDC_ZBUFFER).size(), 3u);
}

// Every caption and control text of a word set.
std::vector<std::string> ShownWords(HWND dlg) {
    // Index 0 is the caption and the controls follow in this order, so 4 is the display label, 12
    // the language label and 13 to 15 the three buttons.
    std::vector<std::string> words = {DialogCaption(dlg)};
    for (int id : {IDC_VIDEO_GROUP, IDC_SOUND_GROUP, IDC_OTHER_GROUP, IDC_DISPLAY_DEVICE_LABEL, IDC_VIDEO_MODE_LABEL,
                   IDC_ZBUFFER_LABEL, IDC_BEST_QUALITY, IDC_FULL_SCREEN, IDC_VSYNC, IDC_SOUND_DEVICE_LABEL,
                   IDC_SOUND_ON, IDC_LANGUAGE_LABEL, IDC_SAVE_AND_PLAY, IDC_SAVE_AND_EXIT, IDC_EXIT, IDC_SHADOWS,
                   IDC_MOTION_BLUR})
        words.push_back(FindDialogItem(dlg, id)->text);
    return words;
}

TEST_F(LauncherDialogTest, ChoosingALanguageRelabelsAtOnce) {
    SetLocale("lt_LT.UTF-8");
    OpenDialog();
    const std::vector<std::string> lithuanian = ShownWords(dlg);
    EXPECT_EQ(lithuanian[0], "Nustatymai");
    ChooseDialogEntry(dlg, IDC_LANGUAGE, 2);
    const std::vector<std::string> english = ShownWords(dlg);
    EXPECT_EQ(english[0], "Settings");
    EXPECT_EQ(english[13], "Save and play");
    EXPECT_EQ(english[14], "Save and exit");
    EXPECT_EQ(english[15], "Cancel");
    EXPECT_EQ(english[4], "Didplay device");
    ChooseDialogEntry(dlg, IDC_LANGUAGE, 1);
    std::vector<std::string> latvian = ShownWords(dlg);
    EXPECT_EQ(latvian[4], "Didplay device");
    EXPECT_EQ(latvian[12], "Valoda");
    // The Latvian set differs from the Lithuanian one only at indexes 4 and 12; copying those two
    // over makes the rest compare equal.
    latvian[4] = lithuanian[4];
    latvian[12] = lithuanian[12];
    EXPECT_EQ(latvian, lithuanian);
    // List entries keep their texts.
    EXPECT_EQ(Entries(IDC_LANGUAGE), (std::vector<std::string>{"LT", "LV", "EN"}));
    ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);
    EXPECT_EQ(SavedLine(17), "LV           Kalba");
}

TEST(LauncherLanguageTest, OnlyTheExactLithuanianAndLatvianIdsChooseTheirRows) {
    const struct {
        LANGID language;
        int kalba;
    } cases[] = {{0x0427, 0}, {0x0426, 1}, {0x0409, 2}, {0x0827, 2}, {0x0000, 2}};
    for (const auto& c : cases) {
        launcher::NustKalba(c.language);
        EXPECT_EQ(nustatymai.kalba, c.kalba) << std::hex << c.language;
    }
}

TEST_F(LauncherDialogTest, AKeyboardLayoutChangeShowsItsNumberAndMovesTheLanguageOnly) {
    OpenDialog();
    const std::vector<std::string> english = ShownWords(dlg);
    BoxRecorder boxes;
    ChangeKeyboardLayout(dlg, LANG_ID_LITHUANIAN);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "KLAIDA");
    EXPECT_EQ(boxes.boxes()[0].text, std::to_string(0x04270427));
    // The mask 0xF0 keeps only the icon bits of the box type.
    EXPECT_EQ(boxes.boxes()[0].type & 0xF0, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(SelectedText(IDC_LANGUAGE), "LT");
    EXPECT_EQ(ShownWords(dlg), english);
    // A layout with no row of its own selects EN and still shows a box, which makes two in all.
    ChangeKeyboardLayout(dlg, 0x0407);
    EXPECT_EQ(SelectedText(IDC_LANGUAGE), "EN");
    EXPECT_EQ(boxes.boxes().size(), 2u);
}

// Records each image drawn and its target rectangle; the last two arguments are ignored.
class RecordingSurface : public PaintSurface {
public:
    struct Draw {
        const ImageResource* image;
        int x, y, width, height;
    };
    std::vector<Draw> draws;
    void DrawImage(const ImageResource& image, int x, int y, int width, int height, int, int) override {
        draws.push_back({&image, x, y, width, height});
    }
};

TEST_F(LauncherDialogTest, TheBannerIsPaintedBelowTheButtonsOnceLoaded) {
    dlg = CreateDialogModel(MAKEINTRESOURCEA(IDD_SETTINGS), launcher::WndProc, 0);
    RecordingSurface surface;
    PaintDialog(dlg, &surface);
    // No banner is drawn before the first activation, because it is loaded then.
    EXPECT_TRUE(surface.draws.empty()) << "a banner before the first activation";
    ActivateDialog(dlg, true);
    PaintDialog(dlg, &surface);
    ASSERT_EQ(surface.draws.size(), 1u);
    EXPECT_EQ(surface.draws[0].image->id, IDB_BANNER);
    EXPECT_EQ(surface.draws[0].x, 0);
    // After activation it is drawn once, at x 0 and y 380, with a size of 383 by 46.
    EXPECT_EQ(surface.draws[0].y, 380);
    EXPECT_EQ(surface.draws[0].width, 383);
    EXPECT_EQ(surface.draws[0].height, 46);
}

} // namespace
