// Text files as the game's text reader takes them: code page 1257 bytes (the Baltic
// code page its font draws), a line feed after every line (or every line but the last).
#pragma once

#include <string>
#include <vector>

// Writes UTF-8 lines as code page 1257. Throws std::runtime_error for an empty line
// (the reader would stop there), a line of more than 254 bytes, a character outside
// the font's codes 32..254, more than 31 lines (a line end after a 32nd line makes the
// reader warn of its limit), or a file that cannot be written. Without lastLineEnd the
// last line has none: the particle list's reader takes a final line end for an empty row.
void WriteCp1257Text(const std::string& path, const std::vector<std::string>& utf8Lines, bool lastLineEnd = true);
