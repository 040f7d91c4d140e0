// The user's language from the locale, and starting a program as the shell's "open".
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

#include "platform/language.h"
#include "platform/shell.h"
#include "support/TempFolder.h"

namespace {

TEST(PlatformLanguageTest, TheLocalesLanguageGivesTheLanguageId) {
    const struct {
        const char* locale;
        LANGID language;
    } cases[] = {
        {"lt_LT.UTF-8", 0x0427}, {"lt", 0x0427},  {"lv_LV@euro", 0x0426}, {"lv.UTF-8", 0x0426},
        {"ltg_LV.UTF-8", 0x0409}, {"en_US", 0x0409}, {"C", 0x0409},         {"", 0x0409},
        {nullptr, 0x0409},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << (c.locale ? c.locale : "(null)");
}

TEST(PlatformLanguageTest, TheFirstSetVariableOfLcAllLcMessagesAndLangCounts) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        had[i] = value != nullptr;
        saved[i] = value ? value : "";
    }
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "lv_LV.UTF-8", 1);
    setenv("LANG", "lt_LT.UTF-8", 1);
    EXPECT_EQ(GetUserDefaultLangID(), 0x0426);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(GetUserDefaultLangID(), 0x0427);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(GetUserDefaultLangID(), 0x0409);
    for (int i = 0; i < 3; ++i)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

TEST(PlatformLanguageTest, KeyboardLayoutNamesGiveTheirLanguage) {
    EXPECT_EQ(LanguageOfLayoutName("Lithuanian"), 0x0427);
    EXPECT_EQ(LanguageOfLayoutName("Lithuanian (IBM LST 1205-92)"), 0x0427);
    EXPECT_EQ(LanguageOfLayoutName("Latvian (apostrophe)"), 0x0426);
    EXPECT_EQ(LanguageOfLayoutName("English (US)"), 0x0409);
    EXPECT_EQ(LanguageOfLayoutName("German"), 0x0409);
    EXPECT_EQ(LanguageOfLayoutName(nullptr), 0x0409);
}

TEST(PlatformShellTest, TheWindowsProgramNameBecomesTheNativeOneInTheCurrentDirectory) {
    char path[64];
    for (const auto& c : {std::make_pair("Felmora.exe", "./Felmora"), std::make_pair("Felmora.EXE", "./Felmora"),
                          std::make_pair("Felmora", "./Felmora"), std::make_pair("bin/Felmora.exe", "bin/Felmora"),
                          std::make_pair(".exe", "./.exe")}) {
        NativeProgramPath(c.first, path, sizeof path);
        EXPECT_STREQ(path, c.second) << c.first;
    }
}

class PlatformShellStartTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string previousDir;

    void SetUp() override {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDir = cwd;
        ASSERT_EQ(chdir(folder.path.c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(previousDir.c_str()), 0); }

    void WriteProgram(const std::string& name, const std::string& script) {
        const std::string path = folder.Write(name, "#!/bin/sh\n" + script);
        chmod(path.c_str(), 0755);
    }
    bool Exists(const std::string& name) const { return access((folder.path + name).c_str(), F_OK) == 0; }
};

intptr_t Code(HINSTANCE result) {
    return reinterpret_cast<intptr_t>(result);
}

TEST_F(PlatformShellStartTest, OpenStartsTheProgramDetachedWithoutWaiting) {
    // The program notes its own start, then takes a while before it ends.
    WriteProgram("Felmora", "pwd > started\nsleep 1\ntouch ended\n");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", nullptr, nullptr, 5)), 32);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_LT(seconds, 0.5) << "waited for the program";
    for (int i = 0; i < 100 && !Exists("started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Exists("started"));
    std::ifstream started(folder.path + "started");
    std::string where;
    std::getline(started, where);
    EXPECT_EQ(where + "/", folder.path) << "not started in the current directory";
    EXPECT_FALSE(Exists("ended"));
}

TEST_F(PlatformShellStartTest, AMissingProgramOrAnotherVerbStartsNothing) {
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", nullptr, nullptr, 5)), SE_ERR_FNF);
    WriteProgram("Felmora", "touch started\n");
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "edit", "Felmora.exe", nullptr, nullptr, 5)), SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", "-x", nullptr, 5)), SE_ERR_NOASSOC);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(Exists("started"));
}

} // namespace
