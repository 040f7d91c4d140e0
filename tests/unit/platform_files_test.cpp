/*
 * Tests the file functions for this platform. WildcardMatch applies '*' and '?' ignoring letter
 * case, with "*.*" also matching names without a dot. FindFirstFileA, FindNextFileA and FindClose
 * enumerate a folder's entries that match a pattern, and the Search helper collects them by name
 * with their attributes. GetModuleFileNameA is checked against /proc/self/exe, including how it
 * cuts the path to a small buffer.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

TEST(WildcardMatch, FollowsTheWindowsRulesIgnoringLetterCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // "*.*" matches "noext", "." and "..". "*.tga" matches ".tga" but not "a.tgax" or "atga". Each
    // '?' matches exactly one character.
    const Case cases[] = {
        {"*.*", "noext", true},  {"*.*", ".", true},        {"*.*", "..", true},
        {"*.tga", "a.tga", true}, {"*.tga", "A.TGA", true},  {"*.TgA", "x.tga", true},
        {"*.tga", "a.b.tga", true}, {"*.tga", ".tga", true}, {"*.tga", "a.tgax", false},
        {"*.tga", "tga", false},  {"*.tga", "a.bmp", false}, {"*.tga", "atga", false},
        {"a?c", "abc", true},     {"a?c", "ac", false},      {"a?c", "abcd", false},
        {"*a*b", "xxaYYb", true}, {"*a*b", "xxaYYbc", false}, {"**", "", true},
        {"a", "A", true},         {"a", "b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder holding a 5-byte file and a subfolder whose name also ends in .tga.
        char name[] = "/tmp/felmora_find_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        std::ofstream(folder + "/file.tga") << "12345";
        fs::create_directory(folder + "/sub.tga");
    }
    void TearDown() override {
        fs::remove_all(folder);
    }
    // Every entry the search returns, by name, with its attributes.
    std::map<std::string, DWORD> Search(const std::string& pattern) {
        std::map<std::string, DWORD> found;
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(pattern.c_str(), &data);
        // A search that finds nothing gives an empty map.
        if (search == INVALID_HANDLE_VALUE)
            return found;
        do
            found[data.cFileName] = data.dwFileAttributes;
        while (FindNextFileA(search, &data));
        // An exhausted search must keep returning false on further calls.
        EXPECT_FALSE(FindNextFileA(search, &data)) << "the end must stay the end";
        EXPECT_TRUE(FindClose(search));
        return found;
    }

    std::string folder;
};

TEST_F(FindFileTest, MarksFoldersAndListsThemLikeFiles) {
    // The folder matches the pattern like a file and is marked as a directory. The file is marked
    // normal.
    const std::map<std::string, DWORD> expected = {{"file.tga", FILE_ATTRIBUTE_NORMAL},
                                                   {"sub.tga", FILE_ATTRIBUTE_DIRECTORY}};
    EXPECT_EQ(Search(folder + "/*.tga"), expected);
}

TEST_F(FindFileTest, TakesBackslashesAsSeparators) {
    EXPECT_EQ(Search(folder + "\\*.tga").size(), 2u);
}

TEST_F(FindFileTest, ReportsTheFileSize) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA((folder + "/file.*").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "file.tga");
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    FindClose(search);
}

TEST_F(FindFileTest, PatternWithoutFolderSearchesTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    // A pattern without a folder is resolved against the current folder, which is restored before
    // checking.
    fs::current_path(folder);
    const std::map<std::string, DWORD> found = Search("*.*");
    fs::current_path(previous);
    EXPECT_EQ(found.size(), 4u); // ".", "..", the file and the folder
    EXPECT_EQ(found.count(".."), 1u);
}

TEST_F(FindFileTest, MissingFolderOrNoMatchGivesNoSearch) {
    WIN32_FIND_DATAA data;
    // A missing folder and a pattern with no matches both give INVALID_HANDLE_VALUE, and that
    // handle is refused by FindNextFileA and FindClose.
    EXPECT_EQ(FindFirstFileA((folder + "/nera/*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileA((folder + "/*.wav").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST(GetModuleFileName, GivesTheProgramPathCutToTheBuffer) {
    const std::string expected = fs::read_symlink("/proc/self/exe").string();
    char whole[4096];
    EXPECT_EQ(GetModuleFileNameA(nullptr, whole, sizeof whole), expected.size());
    EXPECT_EQ(std::string(whole), expected);

    char small[8];
    std::memset(small, 0x7f, sizeof small);
    // With a size of 5, four characters plus the terminator are written, and 4 is returned.
    // small[5] keeps 0x7f.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 5), 4u);
    EXPECT_EQ(std::string(small), expected.substr(0, 4));
    EXPECT_EQ(small[5], 0x7f) << "written past the given size";

    // A size of 0 returns 0 and writes nothing, so small[0] still holds the first character from
    // the previous call.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 0), 0u);
    EXPECT_EQ(small[0], expected[0]) << "a zero size must write nothing";
}

} // namespace
