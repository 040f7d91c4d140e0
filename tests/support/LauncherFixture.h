// The settings launcher as its first start finds it, in a folder of the test's own
// (its current directory), on a made-up machine (FakeMachine) and an English locale;
// the dialog runs without a window and is driven as a person would drive it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/DisplayLists.h"
#include "launcher/Resource.h"
#include "launcher/Resources.h"
#include "launcher/SettingsDialog.h"
#include "launcher/SettingsValues.h"
#include "launcher/SoundDeviceList.h"
#include "platform/dialog_model.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"

// The text with the first `from` replaced.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The text must contain from: otherwise find gives npos and replace throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Members are built in declaration order, so the fake machine's hooks are in place before the
// folder exists, and both outlive TearDown.
class LauncherTest : public ::testing::Test {
protected:
    FakeMachine machine;
    TempFolder folder;
    HWND dlg = nullptr;

    // Moves into the test's folder so that the launcher's relative file names land there; LC_ALL
    // is saved before it is overridden, and the launcher's globals go back to first-start values
    // because they persist from test to test in one process.
    void SetUp() override {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDir = cwd;
        ASSERT_EQ(chdir(folder.path.c_str()), 0);
        SaveVariable("LC_ALL");
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        SetModuleResources(&launcher::launcherResources);
        launcher::pirmas = true;
        launcher::zaisti = false;
        launcher::bmp = nullptr;
        launcher::nustatymai = launcher::KLauncherSettings{};
        launcher::gpuSk = launcher::formatuSk = launcher::garsSk = 0;
    }

    void TearDown() override {
        // The dialog is destroyed while its module resources are still set.
        if (dlg) DestroyDialogModel(dlg);
        SetModuleResources(nullptr);
        // A variable that was unset before the test is unset again rather than left set to an
        // empty value.
        for (const auto& variable : savedVariables) {
            if (variable.second.first)
                setenv(variable.first.c_str(), variable.second.second.c_str(), 1);
            else
                unsetenv(variable.first.c_str());
        }
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // The dialog made and shown: its first activation sets it up.
    HWND OpenDialog() {
        // The handle is kept in dlg so that TearDown destroys the dialog.
        dlg = CreateDialogModel(MAKEINTRESOURCEA(IDD_SETTINGS), launcher::WndProc, 0);
        EXPECT_NE(dlg, nullptr);
        ActivateDialog(dlg, true);
        return dlg;
    }

    void SetLocale(const char* locale) { setenv("LC_ALL", locale, 1); }

    void WriteSettingsFile(const std::string& text) {
        std::ofstream(folder.path + "nustatymai.cfg", std::ios::binary) << text;
    }
    bool SettingsFileExists() const { return access((folder.path + "nustatymai.cfg").c_str(), F_OK) == 0; }
    std::string SettingsFileText() const {
        std::ifstream file(folder.path + "nustatymai.cfg", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Line n (from 1) of the saved file, without its line end.
    std::string SavedLine(int n) const {
        std::istringstream text(SettingsFileText());
        std::string line;
        // A file with fewer than n lines gives "(missing)".
        for (int i = 0; i < n; ++i)
            if (!std::getline(text, line)) return "(missing)";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

    std::vector<std::string> Entries(int id) const { return Item(id).entries; }
    int Selection(int id) const { return Item(id).selection; }
    std::string SelectedText(int id) const {
        const DialogItemState& item = Item(id);
        // A selection of -1, or any negative one, reads as "(none)".
        return item.selection >= 0 ? item.entries[static_cast<size_t>(item.selection)] : "(none)";
    }
    std::string Text(int id) const { return Item(id).text; }
    bool Checked(int id) const { return Item(id).check == BST_CHECKED; }

private:
    std::string previousDir;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> savedVariables;

    void SaveVariable(const char* name) {
        const char* value = std::getenv(name);
        // Whether the variable existed is kept apart from its value, so an empty value and an
        // absent variable restore differently.
        savedVariables.push_back({name, {value != nullptr, value ? value : ""}});
    }

    const DialogItemState& Item(int id) const {
        static const DialogItemState none{};
        // An unknown id adds a non-fatal failure and yields a default-constructed state, so the
        // test keeps running.
        const DialogItemState* item = FindDialogItem(dlg, id);
        EXPECT_NE(item, nullptr) << "no control " << id;
        return item ? *item : none;
    }
};
