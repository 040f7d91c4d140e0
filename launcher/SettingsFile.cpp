/*
 * Turns the settings values into the text of the settings file and reads such a text back.
 * SettingsFileText builds the lines in a fixed order. ReadSettingsFile reads them in the same
 * order through SettingsLineReader, which skips the header lines, reads names one line each, and
 * reads each number or flag before dropping the rest of its line with the label. Reading goes by
 * position, so both functions must keep the same line order.
 */
#include "launcher/SettingsFile.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/TextFileReader.h"

namespace launcher {

namespace {

// The first line of the file; the reader skips it without checking it.
const char header[] = "Felmora - nustatymai";

std::string ValueLine(const std::string& value, const char* label) {
    char line[256];
    // Example: value "1920" with label "X" gives "1920" padded to 13 columns, then "X" and CR LF.
    std::snprintf(line, sizeof line, "%-13s%s\r\n", value.c_str(), label);
    return line;
}

std::string NameLine(const char* name) {
    return std::string(name) + "\r\n";
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// A C++ input stream's rules over the text of a text-mode file.
class SettingsLineReader {
public:
    explicit SettingsLineReader(const std::string& text) : stream(text) {
        // The classic locale keeps number parsing independent of the user's locale settings.
        stream.imbue(std::locale::classic());
    }

    void SkipLine() {
        char line[255];
        stream.getline(line, sizeof line);
    }

    void ReadName(char* slot) {
        char line[nameSize];
        // getline fails on a line of 64 or more characters. The slot then keeps its old text, and
        // the failed stream makes every later read do nothing.
        if (stream.getline(line, sizeof line)) std::strcpy(slot, line);
    }

    void ReadUnsigned(DWORD& target) {
        unsigned value = 0;
        // On failure target keeps its value, and the stream stays failed, so later reads also do
        // nothing.
        if (stream >> value) target = value;
        // Drops the label after the number, up to and including the line end.
        SkipRest();
    }

    void ReadInt(int& target) {
        int value = 0;
        if (stream >> value) target = value;
        SkipRest();
    }

    void ReadBool(bool& target) {
        bool value = false;
        // Without boolalpha only 0 and 1 parse; any other number fails the stream.
        if (stream >> value) target = value;
        SkipRest();
    }

    // The first two characters of the line.
    bool ReadCode(char* code) {
        // get stops before a line end and stores at most 2 characters and a NUL, e.g. "LV" from a
        // line starting "LV" followed by the label.
        return static_cast<bool>(stream.get(code, 3));
    }

private:
    std::istringstream stream;

    void SkipRest() { stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }
};

} // namespace

std::string SettingsFileText(const KLauncherSettings& values) {
    const DEVMODEA& mode = values.formatas;
    // Line order: header, blank line, adapter description, device name, width, height, rate, bits
    // per pixel, Z-buffer, the five flags, sound device, sound on, language code.
    return std::string(header) + "\r\n" + "\r\n" + NameLine(values.gpuPav) + NameLine(values.gpuStr) +
           ValueLine(std::to_string(mode.dmPelsWidth), "X") + ValueLine(std::to_string(mode.dmPelsHeight), "Y") +
           ValueLine(std::to_string(mode.dmDisplayFrequency), "FPS") +
           ValueLine(std::to_string(mode.dmBitsPerPel), "BPP") + ValueLine(zBufStr[values.zBuf], "Z-Buferio gylis") +
           ValueLine(Flag(values.fullScr), "Full Screen") + ValueLine(Flag(values.vSync), "V-Sync") +
           ValueLine(Flag(values.seseliai), "Projekciniai seseliai") +
           ValueLine(Flag(values.motionBlur), "Motion Blur") +
           ValueLine(Flag(values.kitiNust), "Kiti nustatymai (1 - geriausi, 0 - prastesni)") +
           NameLine(values.garsPav) + ValueLine(Flag(values.garsIj), "Ijungtas garsas") +
           ValueLine(kalbStr[values.kalba], "Kalba");
}

bool ReadSettingsFile(const char* path, KLauncherSettings& values) {
    std::string text;
    if (!ReadTextModeFile(path, text)) return false;
    SettingsLineReader reader(text);
    DEVMODEA& mode = values.formatas;
    // Skips the header and the blank line; a line of more than 254 characters fails the stream
    // here.
    reader.SkipLine();
    reader.SkipLine();
    reader.ReadName(values.gpuPav);
    reader.ReadName(values.gpuStr);
    reader.ReadUnsigned(mode.dmPelsWidth);
    reader.ReadUnsigned(mode.dmPelsHeight);
    reader.ReadUnsigned(mode.dmDisplayFrequency);
    reader.ReadUnsigned(mode.dmBitsPerPel);
    // zBuf is read in bits; Uzkrauti later turns it into the list index.
    reader.ReadInt(values.zBuf);
    reader.ReadBool(values.fullScr);
    reader.ReadBool(values.vSync);
    reader.ReadBool(values.seseliai);
    reader.ReadBool(values.motionBlur);
    reader.ReadBool(values.kitiNust);
    reader.ReadName(values.garsPav);
    reader.ReadBool(values.garsIj);
    char code[3] = {};
    // A file that ends before the code still counts as read.
    if (!reader.ReadCode(code)) return true;
    for (int index = 0; index < 3; ++index)
        if (std::strcmp(code, kalbStr[index]) == 0) values.kalba = index;
    return true;
}

} // namespace launcher
