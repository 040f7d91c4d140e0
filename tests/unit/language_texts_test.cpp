// The generated help and about texts: they read as whole texts with the game's own
// reader, fit their screens, and use only letters the font draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/TextBlock.h"
#include "game/app/Keys.h"
#include "platform/messages.h"
#include "platform/boxes.h"
#include "support/BoxRecorder.h"

namespace {

// `file` is a name under the language folder, `mostLines` is the most lines its screen shows, and
// `baltic` says whether bytes of 0x80 and above must appear.
struct TextCase {
    std::string file;
    int mostLines;
    bool baltic; // written in Lithuanian or Latvian
};

class LanguageTextTest : public ::testing::TestWithParam<TextCase> {
protected:
    // The texts are read from the build output folder given by FELMORA_OUTPUT_DIR, so they have to
    // be generated before these tests run.
    std::string Path() const { return std::string(FELMORA_OUTPUT_DIR) + "/duomenys/kalbos/" + GetParam().file; }
};

TEST_P(LanguageTextTest, ReadsWholeAndFitsItsScreen) {
    const TextCase& c = GetParam();
    std::ifstream stream(Path(), std::ios::binary);
    ASSERT_TRUE(stream) << Path();
    // The whole file is read in binary mode, so no line-end translation takes place and the '\n'
    // count is exact.
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    int lineEnds = 0;
    bool nonAscii = false;
    // Every byte other than '\n' must lie from 32 to 254 and map to a nonzero code point under
    // Cp1257; a zero result fails on that byte.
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
    // The English texts must be plain ASCII, and the Lithuanian and Latvian ones must contain at
    // least one byte of 0x80 or above.
    EXPECT_EQ(nonAscii, c.baltic) << c.file;

    // The recorder catches any message box the loader shows; an empty record means the text loaded
    // without complaint.
    BoxRecorder recorder;
    KTextBlock block;
    block.Load(Path().c_str());
    EXPECT_TRUE(recorder.boxes().empty());
    // This also requires the last line to end with '\n', because a final line without one would be
    // counted by the block but not in `lineEnds`.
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
    // The search runs on the raw file bytes, so these names must be written in ASCII in every
    // language.
    for (const char* key : {"W ", "S ", "A ", "D ", "Ctrl", "Page Up", "Page Down", "Tab", "Enter", "Shift",
                            "M ", "F1", "Escape"})
        EXPECT_NE(text.find(key), std::string::npos) << GetParam().file << ": " << key;
}

// Words in the three languages, in the order of the help files: LT, LV, EN.
struct Words {
    const char* lt;
    const char* lv;
    const char* en;
    // 0 selects Lithuanian, 1 Latvian, and any other value English.
    const char* In(int language) const { return language == 0 ? lt : language == 1 ? lv : en; }
};

// How the help texts name a key.
Words KeyName(unsigned char key) {
    // These names are compared with help lines after they are converted to UTF-8.
    switch (key) {
    case VK_UP: return {"Rodyklė aukštyn", "Bultiņa uz augšu", "Up arrow"};
    case VK_DOWN: return {"Rodyklė žemyn", "Bultiņa uz leju", "Down arrow"};
    case VK_LEFT: return {"kairėn", "pa kreisi", "Left"};
    case VK_RIGHT: return {"dešinėn", "pa labi", "right"};
    case VK_SPACE: return {"Tarpas", "Atstarpe", "Space"};
    case VK_CONTROL: return {"Ctrl", "Ctrl", "Ctrl"};
    case VK_PRIOR: return {"Page Up", "Page Up", "Page Up"};
    case VK_NEXT: return {"Page Down", "Page Down", "Page Down"};
    case VK_SHIFT: return {"Shift", "Shift", "Shift"};
    case VK_TAB: return {"Tab", "Tab", "Tab"};
    case VK_RETURN: return {"Enter", "Enter", "Enter"};
    case VK_F1: return {"F1", "F1", "F1"};
    // Any other key, such as a letter, is named by its code as a one-character string held in a
    // static buffer; each call overwrites it, so the caller copies the result into a `std::string`
    // right away.
    default: {
        static char letter[2];
        letter[0] = static_cast<char>(key);
        return {letter, letter, letter};
    }
    }
}

// `binding` indexes `keyBindings`.
struct HelpAction {
    int binding;
    Words action; // a word of the action's description
};

// Several bindings share an action word, for example UP and W both use "accelerate", so one help
// line may name both keys.
const HelpAction helpActions[] = {
    {BIND_ENGINE, {"variklį", "dzinēju", "engine"}},
    {BIND_UP, {"greitis", "gāze", "accelerate"}},
    {BIND_W, {"greitis", "gāze", "accelerate"}},
    {BIND_DOWN, {"stabdis", "bremze", "brake"}},
    {BIND_S, {"stabdis", "bremze", "brake"}},
    {BIND_LEFT, {"vairas", "stūre", "steer"}},
    {BIND_A, {"vairas", "stūre", "steer"}},
    {BIND_RIGHT, {"vairas", "stūre", "steer"}},
    {BIND_D, {"vairas", "stūre", "steer"}},
    {BIND_HANDBRAKE, {"rankinis stabdis", "rokas bremze", "handbrake"}},
    {BIND_CLUTCH, {"sankaba", "sajūgs", "clutch"}},
    {BIND_GEAR_UP, {"aukštyn", "uz augšu", "up"}},
    {BIND_GEAR_DOWN, {"žemyn", "uz leju", "down"}},
    {BIND_HORN, {"signalas", "signāls", "horn"}},
    {BIND_GEARBOX, {"automatinė pavarų dėžė", "automātiskā ātrumkārba", "automatic gearbox"}},
    {BIND_MAP, {"žemėlapis", "karte", "map"}},
    {BIND_HELP, {"pagalba", "palīdzība", "help"}},
};

// Each action's line names, before its " - ", the key that start-up binds to it: the
// help tells the player the keys the game really reads.
TEST_P(HelpTextTest, NamesTheKeyBoundToEachAction) {
    const std::string& file = GetParam().file;
    // The language comes from the file name: "pagalba_LV.txt" gives 1, and a name with neither tag
    // gives 2.
    const int language = file.find("_LT") != std::string::npos ? 0 : file.find("_LV") != std::string::npos ? 1 : 2;
    BoxRecorder recorder;
    KTextBlock block;
    block.Load(Path().c_str());
    // The defaults are set here, so `keyBindings` holds the start-up keys whatever earlier tests
    // left in it.
    SetDefaultKeyBindings();
    for (const HelpAction& help : helpActions) {
        const std::string key = KeyName(keyBindings[help.binding]).In(language);
        const std::string action = help.action.In(language);
        int lines = 0;
        for (int i = 0; i < block.count; ++i) {
            char utf8[1024];
            // Lines are stored in Cp1257 and converted so they can be compared with the UTF-8
            // names.
            Cp1257ToUtf8(block.lines[i], utf8, sizeof utf8);
            const std::string line = utf8;
            const size_t dash = line.find(" - ");
            if (dash == std::string::npos) continue;
            // The key as whole words of the line's key part.
            if ((" " + line.substr(0, dash) + " ").find(" " + key + " ") == std::string::npos) continue;
            ++lines;
            // The action word is searched only after the dash, in the description part.
            EXPECT_NE(line.find(action, dash), std::string::npos) << file << ": \"" << line << "\" for " << action;
        }
        // Every key must be named on exactly one line; a key that is missing or named twice fails.
        EXPECT_EQ(lines, 1) << file << ": lines naming " << key;
    }
    block.Clear();
}

// Help texts may have at most 17 lines and about texts at most 32.
const TextCase helpTexts[] = {{"pagalba_LT.txt", 17, true}, {"pagalba_LV.txt", 17, true}, {"pagalba_EN.txt", 17, false}};
const TextCase aboutTexts[] = {{"apie_LT.txt", 32, true}, {"apie_LV.txt", 32, true}, {"apie_EN.txt", 32, false}};

std::string TextName(const ::testing::TestParamInfo<TextCase>& info) {
    // Drops the four characters of ".txt", so the case names read like "pagalba_LT".
    return info.param.file.substr(0, info.param.file.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(Help, LanguageTextTest, ::testing::ValuesIn(helpTexts), TextName);
INSTANTIATE_TEST_SUITE_P(About, LanguageTextTest, ::testing::ValuesIn(aboutTexts), TextName);
INSTANTIATE_TEST_SUITE_P(Help, HelpTextTest, ::testing::ValuesIn(helpTexts), TextName);

} // namespace
