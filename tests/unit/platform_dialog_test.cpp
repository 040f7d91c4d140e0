// Dialog controls with Windows' meaning: list selection and prefix search, check boxes,
// and which changes notify the dialog procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog_model.h"

namespace {

// Control ids used by the dialog template below and by every message the tests send.
const int listId = 10;
const int checkId = 11;
const int buttonId = 12;
const int labelId = 13;

// A drop-down list, an automatic check box, a push button and a right-aligned label, all in one
// dialog.
const DialogItemTemplate items[] = {
    {"COMBOBOX", "", listId, 5, 5, 100, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
    {"BUTTON", "Tick", checkId, 5, 25, 100, 14, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"BUTTON", "&Go", buttonId, 5, 45, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {"STATIC", "Label:", labelId, 5, 65, 50, 14, SS_RIGHT},
};
// Dialog resource 7, the only one registered, with the four items above.
const DialogTemplate dialogs[] = {{7, "Test", DS_CENTER | WS_CAPTION, 0, 120, 90, "MS Sans Serif", 8, items, 4}};
const ModuleResources resources = {dialogs, 1, nullptr, 0, nullptr, 0};

// Each WM_COMMAND the procedure receives, recorded as "controlId/notificationCode".
std::vector<std::string> commands;

INT_PTR CALLBACK RecordCommands(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND)
        commands.push_back(std::to_string(LOWORD(wParam)) + "/" + std::to_string(HIWORD(wParam)));
    // The procedure reports a message as handled only for WM_COMMAND.
    return message == WM_COMMAND;
}

class PlatformDialogTest : public ::testing::Test {
protected:
    HWND dlg = nullptr;

    void SetUp() override {
        // Resources are registered first because CreateDialogModel looks up template 7 among them.
        SetModuleResources(&resources);
        commands.clear();
        dlg = CreateDialogModel(MAKEINTRESOURCEA(7), RecordCommands, 0);
        ASSERT_NE(dlg, nullptr);
    }
    void TearDown() override {
        DestroyDialogModel(dlg);
        SetModuleResources(nullptr);
    }

    // Sends a message to the list control, passing `text` as lParam for the string messages.
    LRESULT List(UINT message, WPARAM wParam = 0, const char* text = nullptr) {
        return SendDlgItemMessageA(dlg, listId, message, wParam, reinterpret_cast<LPARAM>(text));
    }
    // Clears the list, then adds the entries in the given order.
    void Fill(std::initializer_list<const char*> entries) {
        List(CB_RESETCONTENT);
        for (const char* entry : entries)
            List(CB_ADDSTRING, 0, entry);
    }
};

TEST_F(PlatformDialogTest, ListSelectionIsMinusOneUnlessAnEntryIsSelected) {
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    Fill({"16", "24", "32"});
    EXPECT_EQ(List(CB_GETCOUNT), 3);
    // Selecting index 3 of a 3-entry list, or index −1, clears the selection and returns CB_ERR.
    // Emptying the list also clears it.
    EXPECT_EQ(List(CB_SETCURSEL, 2), 2);
    EXPECT_EQ(List(CB_GETCURSEL), 2);
    EXPECT_EQ(List(CB_SETCURSEL, 3), CB_ERR);
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR) << "a selection outside the list clears it";
    List(CB_SETCURSEL, 1);
    EXPECT_EQ(List(CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    List(CB_SETCURSEL, 1);
    List(CB_RESETCONTENT);
    EXPECT_EQ(List(CB_GETCOUNT), 0);
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(List(CB_SETCURSEL, 0), CB_ERR);
}

TEST_F(PlatformDialogTest, SelectStringFindsTheFirstEntryBeginningWithTheTextIgnoringCase) {
    Fill({"Speakers", "openal soft on HDMI", "OpenAL Soft", "OpenAL Soft on Speakers"});
    const struct {
        WPARAM after;
        const char* prefix;
        LRESULT found;
    } cases[] = {
        {static_cast<WPARAM>(-1), "OpenAL Soft", 1}, {static_cast<WPARAM>(-1), "SPEAK", 0},
        {1, "openal", 2},                            {3, "openal", 1},
        {static_cast<WPARAM>(-1), "", 0},            {static_cast<WPARAM>(-1), "OpenAL Soft on Speakers!", CB_ERR},
        {static_cast<WPARAM>(-1), "Soft", CB_ERR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        List(CB_SETCURSEL, 3);
        EXPECT_EQ(List(CB_SELECTSTRING, c.after, c.prefix), c.found);
        EXPECT_EQ(List(CB_GETCURSEL), c.found == CB_ERR ? 3 : c.found) << "a failed search keeps the selection";
    }
    EXPECT_EQ(List(CB_SELECTSTRING, static_cast<WPARAM>(-1), nullptr), CB_ERR);
}

TEST_F(PlatformDialogTest, OnlyWhatAPersonDoesNotifiesTheProcedure) {
    Fill({"LT", "LV", "EN"});
    List(CB_SETCURSEL, 1);
    List(CB_SELECTSTRING, static_cast<WPARAM>(-1), "EN");
    CheckDlgButton(dlg, checkId, BST_CHECKED);
    SetDlgItemTextA(dlg, labelId, "Kalba");
    SetWindowTextA(dlg, "Settings");
    // Selecting, checking and setting text from code send no WM_COMMAND.
    EXPECT_TRUE(commands.empty());

    ChooseDialogEntry(dlg, listId, 0);
    ClickDialogButton(dlg, checkId);
    ClickDialogButton(dlg, buttonId);
    PressDialogKey(dlg, VK_RETURN);
    PressDialogKey(dlg, VK_ESCAPE);
    // Choosing an entry sends notification 1 from the list, and clicks send 0. Enter arrives as
    // command 1 and Escape as command 2.
    EXPECT_EQ(commands, (std::vector<std::string>{"10/1", "11/0", "12/0", "1/0", "2/0"}));
    EXPECT_EQ(List(CB_GETCURSEL), 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, checkId), static_cast<UINT>(BST_UNCHECKED)) << "the automatic check box toggles";
    char text[16];
    EXPECT_EQ(GetDlgItemTextA(dlg, labelId, text, sizeof text), 5u);
    EXPECT_STREQ(text, "Kalba");
    // With a buffer of 4, three characters plus the terminator are copied, and 3 is returned.
    EXPECT_EQ(GetWindowTextA(dlg, text, 4), 3);
    EXPECT_STREQ(text, "Set");
}

TEST_F(PlatformDialogTest, EndDialogEndsAndUnknownHandlesAreRefused) {
    EXPECT_FALSE(DialogHasEnded(dlg, nullptr));
    EXPECT_TRUE(EndDialog(dlg, 5));
    INT_PTR result = 0;
    // EndDialog's result value is kept for DialogHasEnded to return.
    EXPECT_TRUE(DialogHasEnded(dlg, &result));
    EXPECT_EQ(result, 5);
    int notADialog = 0;
    HWND unknown = reinterpret_cast<HWND>(&notADialog);
    EXPECT_FALSE(EndDialog(unknown, 0));
    // An unknown dialog handle and an unknown control id both answer 0. An unregistered template
    // id gives no dialog.
    EXPECT_EQ(SendDlgItemMessageA(unknown, listId, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageA(dlg, 999, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(CreateDialogModel(MAKEINTRESOURCEA(8), RecordCommands, 0), nullptr);
}

} // namespace
