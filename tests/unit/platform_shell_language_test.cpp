// The user's language from the locale, and starting a program as the shell's "open".
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/language.h"
#include "platform/shell.h"
#include "support/TempFolder.h"

namespace {

// Only the whole language part counts, so 'ltg_LV' is not matched by its 'lt' prefix. A country,
// an encoding or an '@' modifier after the language is ignored. Null, 'C' and any other language
// give 0x0409.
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

// An empty LC_ALL is skipped and LC_MESSAGES is read before LANG. A set LC_ALL wins even when its
// language has no code: it gives 0x0409 rather than falling through to LANG.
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
    // Puts each variable back, or unsets it if it was unset before. EXPECT failures do not end the
    // test early, so this runs after any of them.
    for (int i = 0; i < 3; ++i)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

// Text after the language word, such as a variant in parentheses, does not change the result.
// Other languages and null give 0x0409.
TEST(PlatformLanguageTest, KeyboardLayoutNamesGiveTheirLanguage) {
    EXPECT_EQ(LanguageOfLayoutName("Lithuanian"), 0x0427);
    EXPECT_EQ(LanguageOfLayoutName("Lithuanian (IBM LST 1205-92)"), 0x0427);
    EXPECT_EQ(LanguageOfLayoutName("Latvian (apostrophe)"), 0x0426);
    EXPECT_EQ(LanguageOfLayoutName("English (US)"), 0x0409);
    EXPECT_EQ(LanguageOfLayoutName("German"), 0x0409);
    EXPECT_EQ(LanguageOfLayoutName(nullptr), 0x0409);
}

// The '.exe' suffix is dropped whatever its case. A name without a directory gets './', so it
// names the file in the current directory, and a given directory is kept. A name that is only
// '.exe' stays whole.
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
        // A program started detached is nobody's child; with this process as their
        // subreaper it becomes ours once the call returns, so the test sees at once
        // whether one was started and can wait for it to end.
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }
    void TearDown() override {
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    void WriteProgram(const std::string& name, const std::string& script) {
        // The '#!/bin/sh' line and mode 0755 let the file run as a shell script.
        const std::string path = folder.Write(name, "#!/bin/sh\n" + script);
        chmod(path.c_str(), 0755);
    }
    bool Exists(const std::string& name) const { return access((folder.path + name).c_str(), F_OK) == 0; }
    // waitpid(-1, ..., WNOHANG) fails with ECHILD only when this process has no children. A
    // child's pid, or 0 for a child still running, means something was started.
    static bool AnyProgramStarted() { return !(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD); }
};

// ShellExecuteA returns its status as a handle. Read as a number, a value above 32 means success,
// and smaller values are error codes such as SE_ERR_FNF.
intptr_t Code(HINSTANCE result) {
    return reinterpret_cast<intptr_t>(result);
}

TEST_F(PlatformShellStartTest, OpenStartsTheProgramDetachedWithoutWaiting) {
    // The program notes its own start, then ends only when the test says so (or after a
    // minute, so that a call that waits for it still comes back).
    WriteProgram("Felmora", "pwd > started\nfor i in $(seq 600); do [ -e go ] && break; sleep 0.1; done\n"
                            "touch ended\n");
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", nullptr, nullptr, 5)), 32);
    // The script is still waiting for 'go' at this point, so an existing 'ended' would mean the
    // call waited for it to finish.
    EXPECT_FALSE(Exists("ended")) << "waited for the program";
    std::ofstream(folder.path + "go").close();
    int status = -1;
    // Waiting on any child works because the subreaper setting makes the detached script a child
    // of this process.
    ASSERT_GT(waitpid(-1, &status, 0), 0) << "no program was started";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Exists("ended"));
    std::ifstream started(folder.path + "started");
    std::string where;
    std::getline(started, where);
    // folder.path ends with a slash and the output of pwd does not, so one is added before
    // comparing.
    EXPECT_EQ(where + "/", folder.path) << "not started in the current directory";
}

TEST_F(PlatformShellStartTest, AMissingProgramOrAnotherVerbStartsNothing) {
    ASSERT_FALSE(AnyProgramStarted()) << "a child of this process is left from before";
    // Without the file, 'open' reports file not found. Once the file exists, another verb or any
    // parameters give SE_ERR_NOASSOC and start nothing.
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", nullptr, nullptr, 5)), SE_ERR_FNF);
    WriteProgram("Felmora", "touch started\n");
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "edit", "Felmora.exe", nullptr, nullptr, 5)), SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "Felmora.exe", "-x", nullptr, 5)), SE_ERR_NOASSOC);
    EXPECT_FALSE(AnyProgramStarted());
}

} // namespace
