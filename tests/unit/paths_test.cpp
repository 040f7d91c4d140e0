/*
 * Tests the path helpers. GetFileName and GetExtension return pointers into their argument, so
 * each case gives an offset, or none for null. SplitCommandLine returns a null-terminated token
 * array that FreeTokens releases. GetExeDir and AllocExeDir are compared with the parent folder of
 * /proc/self/exe plus a slash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "platform/win_types.h"

namespace {

// Marks a case whose expected result is a null pointer.
const int none = -1;

struct PartCase {
    const char* path;
    int offset; // where the part starts inside the path; none for a null result
};

TEST(GetFileName, ReturnsThePartAfterTheLastSeparatorInsideTheArgument) {
    // Both '/' and '\\' count as separators. "C:\\x/y\\b.wav" ends its last folder at index 6,
    // giving "b.wav" at 7. A trailing separator gives the empty string at the end.
    const PartCase cases[] = {
        {"duomenys/teksturos/a.tga", 19},
        {"C:\\x/y\\b.wav", 7},
        {"a.tga", 0},
        {"/a.tga", 0}, // a separator only as the first character does not count
        {"dir/", 4},
        {"", 0},
    };
    for (const PartCase& c : cases)
        EXPECT_EQ(GetFileName(c.path), c.path + c.offset) << c.path;
}

// GetExtension searches the whole string, not just the file name: in "a.b/c" it returns "b/c". A
// dot only at index 0, or no dot at all, returns null.
TEST(GetExtension, ReturnsThePartAfterTheLastDotOfTheWholeString) {
    const PartCase cases[] = {
        {"duomenys/x.tga", 11},
        {"noext", none},
        {".hidden", none},  // the only dot is the first character
        {".a.tga", 3},
        {"a.b/c", 2},       // folders count too
        {"x.", 2},
        {"", none},
    };
    for (const PartCase& c : cases) {
        const char* expected = c.offset == none ? nullptr : c.path + c.offset;
        EXPECT_EQ(GetExtension(c.path), expected) << c.path;
    }
}

// Copies tokens up to the terminating null pointer before FreeTokens releases the array.
std::vector<std::string> Split(const char* text) {
    char** tokens = SplitCommandLine(text);
    std::vector<std::string> result;
    for (char** token = tokens; *token; ++token)
        result.push_back(*token);
    FreeTokens(tokens);
    return result;
}

TEST(SplitCommandLine, CutsBlankSeparatedTokensWithQuotesGrouping) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // Each single blank ends a token, so two blanks produce an empty token between them and a
    // trailing blank produces an empty last token.
    const Case cases[] = {
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"a  b", {"a", "", "b"}},
        {"a ", {"a", ""}},
        {"", {}},
        {"a \"b c", {"a", "b c"}}, // an unclosed quote runs to the end
        {" a", {"a"}},             // the first step skips one blank
        {"\"x\"y", {"x", "y"}},
        {"\"\"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.text), c.tokens) << "[" << c.text << "]";
}

std::string ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

TEST(GetExeDir, FillsTheProgramDirectoryWithItsSeparatorWithinTheBuffer) {
    // The buffer is MAX_PATH + 16 bytes, pre-filled with 0x7f. Bytes from MAX_PATH onward must
    // stay 0x7f, proving GetExeDir writes at most MAX_PATH bytes.
    char buffer[MAX_PATH + 16];
    std::memset(buffer, 0x7f, sizeof buffer);
    GetExeDir(buffer);
    const std::string expected = ProgramDirectory();
    ASSERT_LT(expected.size(), static_cast<size_t>(MAX_PATH)) << "build folder too deep for this test";
    EXPECT_EQ(std::string(buffer), expected);
    for (size_t i = MAX_PATH; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], 0x7f) << "written past the buffer at " << i;
}

TEST(AllocExeDir, ReturnsTheSameDirectoryInANewBuffer) {
    char* directory = AllocExeDir();
    EXPECT_EQ(std::string(directory), ProgramDirectory());
    // The caller owns the returned array and releases it with delete[].
    delete[] directory;
}

} // namespace
