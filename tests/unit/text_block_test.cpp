// Reading text blocks: the first empty line ends the text, at most 32 lines, CR LF
// line ends, over-long lines, missing files and second loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextBlock.h"
#include "support/BoxRecorder.h"
#include "support/TempFolder.h"

namespace {

std::string NumberedLines(int count, bool finalLineEnd) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "Line " + std::to_string(i);
        if (i < count || finalLineEnd) text += '\n';
    }
    return text;
}

// Copies the first count C strings only; entries past count are not read.
std::vector<std::string> LinesOf(const KTextBlock& block) {
    std::vector<std::string> lines;
    for (int i = 0; i < block.count; ++i) lines.push_back(block.lines[i]);
    return lines;
}

std::vector<std::string> BoxTexts(const BoxRecorder& recorder) {
    std::vector<std::string> texts;
    for (const RecordedBox& box : recorder.boxes()) texts.push_back(box.text);
    return texts;
}

// name becomes the test's name through the generator below, so it must be a unique identifier.
struct LoadCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines; // expected; empty with expectedCount for long lists
    int expectedCount;
    std::vector<std::string> boxes;
};

// The text expected in the warning box when the 32-line limit is hit.
const std::string limitWarning = "Pasiektas teksto eiluciu limitas";
// 254 characters is the longest line the cases show kept whole.
const std::string line254(254, 'x');

// The cases show the warning depends on the final line end: 32 lines ending in '\n' warn, while 32
// lines ending at end of file do not. An over-long line keeps its first 254 characters and drops
// the rest instead of starting a new line; its warning quotes only the first 200 characters.
std::vector<LoadCase> LoadCases() {
    return {
        {"EmptyLineEndsText", "A\nB\n\nC\n", {"A", "B"}, 2, {}},
        {"LastLineWithoutLineEnd", "A\nB", {"A", "B"}, 2, {}},
        {"EmptyFile", "", {}, 0, {}},
        {"StartsWithEmptyLine", "\nA\n", {}, 0, {}},
        {"CrLfLineEnds", "A\r\nB\r\n\r\nC\r\n", {"A", "B"}, 2, {}},
        {"LoneCarriageReturnKept", "A\rB\n", {"A\rB"}, 1, {}},
        {"FortyLinesKeepThirtyTwo", NumberedLines(40, true), {}, 32, {limitWarning}},
        {"ThirtyTwoLinesWithFinalLineEnd", NumberedLines(32, true), {}, 32, {limitWarning}},
        {"ThirtyTwoLinesWithoutFinalLineEnd", NumberedLines(32, false), {}, 32, {}},
        {"Line254IsOneLine", line254 + "\nNext\n", {line254, "Next"}, 2, {}},
        {"Line254AtEndOfFile", line254, {line254}, 1, {}},
        {"LongerLineKeeps254AndDropsTheRest",
         line254 + "yyyyyyyyyy\nNext\n",
         {line254, "Next"},
         2,
         {"Eilute '" + std::string(200, 'x') + "' ilgesne nei 256"}},
    };
}

class TextBlockLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(TextBlockLoadTest, ReadsLinesAsTheRulesSay) {
    const LoadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("text.txt", c.content);
    BoxRecorder recorder;
    KTextBlock block;
    block.Load(path.c_str());

    // Every case, even an empty file, leaves the block marked loaded.
    EXPECT_TRUE(block.loaded);
    ASSERT_EQ(block.count, c.expectedCount);
    // Long-list cases leave lines empty and are checked instead by count and by their first and
    // last line.
    if (!c.lines.empty()) {
        EXPECT_EQ(LinesOf(block), c.lines);
    }
    if (c.expectedCount == 32) {
        EXPECT_STREQ(block.lines[0], "Line 1");
        EXPECT_STREQ(block.lines[31], "Line 32");
    }
    ASSERT_EQ(recorder.boxes().size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        EXPECT_EQ(recorder.boxes()[i].text, c.boxes[i]);
        EXPECT_EQ(recorder.boxes()[i].caption, "Ispejimas");
    }
    // Releases the lines so that each case ends with nothing held.
    block.Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBlockLoadTest, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(TextBlockTest, MissingFileWarnsAndLeavesAnEmptyLoadedBlock) {
    TempFolder folder;
    const std::string path = folder.path + "absent.txt";
    BoxRecorder recorder;
    KTextBlock block;
    block.Load(path.c_str());
    // A missing file still leaves the block loaded, with no lines and one warning naming the full
    // path.
    EXPECT_TRUE(block.loaded);
    EXPECT_EQ(block.count, 0);
    EXPECT_EQ(BoxTexts(recorder), std::vector<std::string>{"Nerastas failas '" + path + "'"});
}

TEST(TextBlockTest, SecondLoadWarnsThenReplacesTheLines) {
    TempFolder folder;
    const std::string first = folder.Write("first.txt", "Old 1\nOld 2\nOld 3\n");
    const std::string second = folder.Write("second.txt", "New\n");
    BoxRecorder recorder;
    KTextBlock block;
    block.Load(first.c_str());
    block.Load(second.c_str());
    // Only the second Load warns, and it names the second file.
    EXPECT_EQ(BoxTexts(recorder), std::vector<std::string>{"Failas '" + second + "' uzkraunamas antra karta"});
    EXPECT_EQ(LinesOf(block), std::vector<std::string>{"New"});
    // The old second line is not left behind: the slot after the new lines is null.
    EXPECT_EQ(block.lines[1], nullptr);
    block.Clear();
}

TEST(TextBlockTest, ClearReleasesLinesAndOnlyActsWhenLoaded) {
    TempFolder folder;
    const std::string path = folder.Write("text.txt", "A\nB\n");
    BoxRecorder recorder;
    KTextBlock block;
    // Clear on a block that was never loaded must not fail and leaves loaded false.
    block.Clear(); // never loaded: nothing to do
    EXPECT_FALSE(block.loaded);
    block.Load(path.c_str());
    block.Clear();
    EXPECT_FALSE(block.loaded);
    EXPECT_EQ(block.count, 0);
    EXPECT_EQ(block.lines[0], nullptr);
    // lineHeight keeps its 16 after Clear; only the lines and count are reset.
    EXPECT_EQ(block.lineHeight, 16.0f);
    EXPECT_TRUE(recorder.boxes().empty());
}

} // namespace
