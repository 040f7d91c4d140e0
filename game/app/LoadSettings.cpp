// Reads "nustatymai.cfg" from the game's directory: 17 lines read by position, the
// labels after the values ignored. A read that fails (a line that is not a number
// where one is due, a name of 64 or more characters, a file that ends early) leaves
// that value and every later one at its default.
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include "engine/GameValues.h"
#include "engine/Paths.h"
#include "engine/TextFileReader.h"
#include "game/app/Game.h"
#include "game/shared/Settings.h"
#include "platform/win_types.h"

namespace {

class SettingsLineReader {
public:
    explicit SettingsLineReader(const std::string& text) : stream(text) { stream.imbue(std::locale::classic()); }

    // The rest of the current line, up to 255 characters.
    void SkipLine() {
        char line[256];
        stream.getline(line, sizeof line);
    }

    // A whole line of at most size - 1 characters; a longer one fails the stream.
    void ReadName(char* target, int size) {
        std::string line(size, '\0');
        stream.getline(&line[0], size);
        if (stream) std::strcpy(target, line.c_str());
    }

    void ReadInt(int& target) {
        int value = 0;
        if (!(stream >> value)) return;
        SkipLine();
        target = value;
    }

    // Any non-zero number is true.
    void ReadBool(bool& target) {
        int value = target ? 1 : 0;
        ReadInt(value);
        target = value != 0;
    }

    // At most two characters, stopping at the line end.
    void ReadCode(char* target) {
        char code[3] = {};
        stream.get(code, sizeof code);
        if (stream) std::memcpy(target, code, sizeof code);
    }

private:
    std::istringstream stream;
};

void UseDefaultSettings() {
    settings.fullScr = false;
    settings.screenWidth = 800;
    settings.screenHeight = 600;
    settings.refreshRate = 75;
    settings.colorBits = 32;
    settings.zBuf = 24;
    settings.vSync = true;
    settings.seseliai = true;
    settings.motionBlur = false;
    kitiNust = true;
}

void ReadSettingsLines(const std::string& text) {
    SettingsLineReader reader(text);
    reader.SkipLine();
    reader.SkipLine();
    reader.ReadName(settings.gpuPav, 64);
    reader.ReadName(settings.gpuStr, 64);
    reader.ReadInt(settings.screenWidth);
    reader.ReadInt(settings.screenHeight);
    reader.ReadInt(settings.refreshRate);
    reader.ReadInt(settings.colorBits);
    reader.ReadInt(settings.zBuf);
    reader.ReadBool(settings.fullScr);
    reader.ReadBool(settings.vSync);
    reader.ReadBool(settings.seseliai);
    reader.ReadBool(settings.motionBlur);
    reader.ReadBool(kitiNust);
    reader.ReadName(garsPav, 64);
    reader.ReadBool(garsIj);
    reader.ReadCode(settings.languageCode);
}

} // namespace

void LoadSettingsFrom(const char* directory) {
    delete[] settings.gameDir;
    settings.gameDir = new char[std::strlen(directory) + 1];
    std::strcpy(settings.gameDir, directory);

    std::string text;
    if (!ReadTextModeFile((std::string(settings.gameDir) + "nustatymai.cfg").c_str(), text)) {
        std::fputs("Nustatymu failas nerastas, naudojami standartiniai nustatymai", stdout);
        UseDefaultSettings();
    } else {
        delete[] settings.gpuStr;
        settings.gpuStr = new char[64]();
        std::fputs("Uzkraunami nustatymai...", stdout);
        ReadSettingsLines(text);
        std::fputs(" OK", stdout);
    }
    ApplyQualityPresets();
}

void KGame::LoadSettings() {
    char directory[MAX_PATH];
    GetExeDir(directory);
    LoadSettingsFrom(directory);
}
