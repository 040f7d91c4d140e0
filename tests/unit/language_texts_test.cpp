// The generated help and about texts: they read as whole texts with the game's own
// reader, fit their screens, and use only letters the font draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/TextBlock.h"
#include "platform/boxes.h"
#include "support/BoxRecorder.h"

namespace {

struct TextCase {
    std::string file;
    int mostLines;
    bool baltic; // written in Lithuanian or Latvian
};

class LanguageTextTest : public ::testing::TestWithParam<TextCase> {
protected:
    std::string Path() const { return std::string(FELMORA_OUTPUT_DIR) + "/duomenys/kalbos/" + GetParam().file; }
};

TEST_P(LanguageTextTest, ReadsWholeAndFitsItsScreen) {
    const TextCase& c = GetParam();
    std::ifstream stream(Path(), std::ios::binary);
    ASSERT_TRUE(stream) << Path();
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    int lineEnds = 0;
    bool nonAscii = false;
    for (unsigned char byte : bytes) {
        if (byte == '\n') {
            ++lineEnds;
            continue;
        }
        ASSERT_GE(byte, 32) << c.file;
        ASSERT_LE(byte, 254) << c.file;
        ASSERT_NE(Cp1257ToUnicode(byte), 0u) << c.file << " byte " << int(byte);
        nonAscii |= byte >= 0x80;
    }
    EXPECT_EQ(nonAscii, c.baltic) << c.file;

    BoxRecorder recorder;
    KTextBlock block;
    block.Load(Path().c_str());
    EXPECT_TRUE(recorder.boxes().empty());
    EXPECT_EQ(block.count, lineEnds); // no empty line cut the text short
    EXPECT_GE(block.count, 5);
    EXPECT_LE(block.count, c.mostLines);
    block.Clear();
}

// The help texts, each of which must name every control.
class HelpTextTest : public LanguageTextTest {};

TEST_P(HelpTextTest, NamesEveryControlKey) {
    std::ifstream stream(Path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    for (const char* key : {"W ", "S ", "A ", "D ", "Ctrl", "Page Up", "Page Down", "Tab", "Enter", "Shift",
                            "M ", "F1", "Escape"})
        EXPECT_NE(text.find(key), std::string::npos) << GetParam().file << ": " << key;
}

const TextCase helpTexts[] = {{"pagalba_LT.txt", 17, true}, {"pagalba_LV.txt", 17, true}, {"pagalba_EN.txt", 17, false}};
const TextCase aboutTexts[] = {{"apie_LT.txt", 32, true}, {"apie_LV.txt", 32, true}, {"apie_EN.txt", 32, false}};

std::string TextName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.file.substr(0, info.param.file.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(Help, LanguageTextTest, ::testing::ValuesIn(helpTexts), TextName);
INSTANTIATE_TEST_SUITE_P(About, LanguageTextTest, ::testing::ValuesIn(aboutTexts), TextName);
INSTANTIATE_TEST_SUITE_P(Help, HelpTextTest, ::testing::ValuesIn(helpTexts), TextName);

} // namespace
