/*
 * Checks that KFileList fills its entries with the folder-prefixed paths of a folder's entries
 * whose extension matches in any case, or of every entry when the extension is null. The list
 * marks every slot past count with nullptr and hands the paths out one at a time through Next.
 * Each test gets a fresh folder from mkdtemp in SetUp, and TearDown clears the list before
 * removing the folder. ListedPaths compares as a set because the list keeps the file system's
 * order, not name order, and FolderOrder reads that order back with readdir for the capacity test.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/FileList.h"

namespace fs = std::filesystem;

namespace {

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array; the
        // trailing slash lets names be appended directly and match the list's prefixed paths.
        char name[] = "/tmp/felmora_list_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = std::string(name) + "/";
    }
    void TearDown() override {
        list.Clear();
        fs::remove_all(folder);
    }
    void MakeFile(const std::string& name) {
        // The temporary stream closes at the end of the statement, so the one-byte file is on disk
        // before List runs.
        std::ofstream(folder + name) << "x";
    }
    std::set<std::string> ListedPaths() {
        std::set<std::string> paths;
        for (int i = 0; i < list.count; ++i)
            paths.insert(list.entries[i]);
        return paths;
    }
    void ExpectEndMarked() {
        // Every slot from count up to the capacity must hold nullptr, not a leftover pointer.
        for (int i = list.count; i < KFileList::capacity; ++i)
            EXPECT_EQ(list.entries[i], nullptr) << "slot " << i;
    }
    // The entries in the order the file system gives them, as the list must keep it.
    std::vector<std::string> FolderOrder() {
        std::vector<std::string> names;
        DIR* directory = opendir(folder.c_str());
        // Names starting with '.' are skipped, which drops "." and ".." so the order lines up with
        // what a filtered list holds.
        while (const dirent* entry = readdir(directory))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(directory);
        return names;
    }

    std::string folder;
    KFileList list;
};

TEST_F(FileListTest, ListsMatchingFilesAndFoldersAnyCaseWithTheFolderPrefixed) {
    MakeFile("a.TGA");
    MakeFile("b.tga");
    MakeFile("c.bmp");
    // A directory named d.tga is listed too, because only the name is matched; "TGA" matching
    // "tga" shows the comparison ignores case.
    fs::create_directory(folder + "d.tga");
    list.List(folder.c_str(), "tga");
    EXPECT_TRUE(list.valid);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(ListedPaths(), (std::set<std::string>{folder + "a.TGA", folder + "b.tga", folder + "d.tga"}));
    ExpectEndMarked();
}

TEST_F(FileListTest, NullExtensionListsEveryEntryWithTheFolderItselfAndItsParent) {
    MakeFile("a.TGA");
    MakeFile("noext");
    // With no extension nothing is filtered, so the folder's own "." and ".." entries come back
    // with the folder prefixed.
    list.List(folder.c_str(), nullptr);
    EXPECT_EQ(ListedPaths(),
              (std::set<std::string>{folder + ".", folder + "..", folder + "a.TGA", folder + "noext"}));
}

TEST_F(FileListTest, NextWalksThePathsInOrderThenKeepsReturningNull) {
    MakeFile("a.tga");
    MakeFile("b.tga");
    list.List(folder.c_str(), "tga");
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.Next(), list.entries[0]);
    EXPECT_EQ(list.Next(), list.entries[1]);
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
}

TEST_F(FileListTest, MissingFolderOrNoMatchGivesAnEmptyInvalidList) {
    const std::string missing = folder + "nera/";
    KFileList never;
    EXPECT_EQ(never.Next(), nullptr);
    for (const std::string& path : {missing, folder}) {
        list.List(path.c_str(), "tga");
        EXPECT_FALSE(list.valid) << path;
        EXPECT_EQ(list.count, 0);
        EXPECT_EQ(list.Next(), nullptr);
        EXPECT_EQ(list.Next(), nullptr);
    }
}

TEST_F(FileListTest, KeepsTheFirst127MatchesInFileSystemOrder) {
    for (int i = 0; i < 200; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d.tga", i);
        MakeFile(name);
    }
    list.List(folder.c_str(), "tga");
    // 200 matches go in, but the list stops at 127 and slot 127 stays nullptr.
    ASSERT_EQ(list.count, 127);
    const std::vector<std::string> order = FolderOrder();
    for (int i = 0; i < 127; ++i)
        EXPECT_EQ(list.entries[i], folder + order[i]) << "slot " << i;
    EXPECT_EQ(list.entries[127], nullptr);
}

TEST_F(FileListTest, SecondListReplacesTheFirstAndRestartsTheWalk) {
    MakeFile("a.tga");
    MakeFile("b.tga");
    MakeFile("c.bmp");
    list.List(folder.c_str(), nullptr);
    list.Next();
    list.List(folder.c_str(), "bmp");
    EXPECT_EQ(list.count, 1);
    // The second List resets the walk, so the earlier Next leaves no trace.
    EXPECT_EQ(list.cursor, 0);
    EXPECT_EQ(ListedPaths(), (std::set<std::string>{folder + "c.bmp"}));
    ExpectEndMarked();
}

TEST_F(FileListTest, ClearEmptiesEverySlot) {
    MakeFile("a.tga");
    list.List(folder.c_str(), "tga");
    list.Clear();
    EXPECT_FALSE(list.valid);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.cursor, 0);
    ExpectEndMarked();
}

} // namespace
