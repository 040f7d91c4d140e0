/*
 * Converts UTF-8 lines into code page 1257 text files. A reverse table from code point to byte is
 * built once from Cp1257ToUnicode over bytes 32 to 254. ToCp1257 maps each decoded code point
 * through that table. WriteCp1257Text checks the line count, emptiness and length, joins the lines
 * with line feeds, and writes in binary mode so no newline translation occurs.
 */
#include "datagen/TextWriter.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "datagen/Utf8.h"
#include "platform/boxes.h"

namespace {

const size_t mostLines = 31;
const size_t mostLineBytes = 254;
const unsigned firstCode = 32;
const unsigned lastCode = 254;

const std::map<unsigned, char>& Cp1257Bytes() {
    // The lambda runs once, on the first call.
    static const std::map<unsigned, char> bytes = [] {
        std::map<unsigned, char> table;
        for (unsigned code = firstCode; code <= lastCode; ++code) {
            const unsigned codePoint = Cp1257ToUnicode(static_cast<unsigned char>(code));
            // Bytes that map to 0 are left out; if two bytes map to one code point, the higher
            // byte wins.
            if (codePoint != 0) table[codePoint] = static_cast<char>(code);
        }
        return table;
    }();
    return bytes;
}

std::string ToCp1257(const std::string& utf8) {
    std::string out;
    for (unsigned codePoint : DecodeUtf8(utf8)) {
        const auto found = Cp1257Bytes().find(codePoint);
        // The message quotes the whole line, not just the character that failed.
        if (found == Cp1257Bytes().end()) throw std::runtime_error("no code page 1257 glyph in: " + utf8);
        out += found->second;
    }
    return out;
}

} // namespace

void WriteCp1257Text(const std::string& path, const std::vector<std::string>& utf8Lines, bool lastLineEnd) {
    if (utf8Lines.size() > mostLines) throw std::runtime_error("more than 31 lines: " + path);
    std::string content;
    for (const std::string& line : utf8Lines) {
        const std::string bytes = ToCp1257(line);
        // The checks apply to the converted bytes, so the 254 limit counts code page bytes, not
        // UTF-8 bytes.
        if (bytes.empty()) throw std::runtime_error("empty line in: " + path);
        if (bytes.size() > mostLineBytes) throw std::runtime_error("line longer than 254 bytes in: " + path);
        content += bytes + '\n';
    }
    // Only the final line feed is dropped; an empty list writes an empty file.
    if (!lastLineEnd && !content.empty()) content.pop_back();
    std::ofstream file(path, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}
