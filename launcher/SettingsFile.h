// The settings file's 17 lines: written whole, read by position.
//
// Each line ends in CR LF. Value lines hold the value left-justified in 13 columns (a
// longer one whole) and then their label; name lines hold the name alone.
#pragma once

#include <string>

#include "launcher/SettingsValues.h"

namespace launcher {

// The file for the values; line 9 writes zBufStr[zBuf], line 17 kalbStr[kalba], so
// both must be valid indices.
std::string SettingsFileText(const KLauncherSettings& values);

// Reads the file's lines into the values, with CR LF or LF line ends; false when the
// file cannot be opened (the values stay as they are). The first read that
// fails (a name of 64 or more characters, a boolean other than 0 or 1, a missing
// number, the end of the text) ends the reading: the values read so far stay, the
// others keep what they held. Numbers skip white space before them, line ends
// included. A language code that is one of kalbStr sets kalba; zBuf stays in bits.
bool ReadSettingsFile(const char* path, KLauncherSettings& values);

} // namespace launcher
