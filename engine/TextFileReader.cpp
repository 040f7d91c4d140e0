/*
 * Loads a whole file into memory once, dropping each carriage return that sits right before a line
 * feed. KTextFileReader then scans that string by position, with failed and ended flags that act
 * like a stream's state. The line calls read up to a line feed and consume it. The number calls
 * skip white space, measure the number's span with ScanNumberLength, then parse exactly that span
 * with from_chars, which ignores the locale.
 */
#include "engine/TextFileReader.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t CountDigits(const std::string& text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// Only a carriage return right before a line feed goes: "a\r\r\nb" becomes "a\r\nb", since the
// first one is followed by another carriage return.
std::string WithoutCrBeforeLf(const std::string& raw) {
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text += raw[i];
    return text;
}

} // namespace

bool ReadTextModeFile(const char* path, std::string& text) {
    text.clear();
    // Binary mode, so the line-end rule is applied here alike on every system.
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    std::string raw;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) raw.append(chunk, got);
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    // A read error returns false with text still empty, as cleared above.
    if (readError) return false;
    text = WithoutCrBeforeLf(raw);
    return true;
}

bool KTextFileReader::Open(const char* path) {
    text.clear();
    position = 0;
    // Set before reading, so a failed open leaves the reader failed and every later read does
    // nothing.
    failed = true;
    ended = false;
    if (!ReadTextModeFile(path, text)) return false;
    failed = false;
    return true;
}

int KTextFileReader::GetLine(char* buffer, int size) {
    if (size <= 0) return 0;
    buffer[0] = '\0';
    if (!Good()) {
        failed = true;
        return 0;
    }
    int taken = 0;
    while (taken + 1 < size && !AtEnd() && text[position] != '\n') buffer[taken++] = text[position++];
    buffer[taken] = '\0';
    // A last line with no line feed is still returned, but the reader is no longer good
    // afterwards.
    if (AtEnd()) ended = true;
    // An empty line fails the reader, so a caller reading lines stops at the first empty one.
    if (taken == 0) failed = true;
    return taken;
}

void KTextFileReader::SkipChar() {
    if (!Good()) return;
    if (AtEnd())
        ended = true;
    else
        ++position;
}

void KTextFileReader::SkipRestOfLine() {
    if (!Good()) return;
    while (!AtEnd() && text[position] != '\n') ++position;
    SkipChar();
}

bool KTextFileReader::AtLineEnd() const { return AtEnd() || text[position] == '\n'; }

void KTextFileReader::SkipWhiteSpace() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[position]))) ++position;
}

// The length of the number that starts at the reading position, 0 when none does.
size_t KTextFileReader::ScanNumberLength(bool allowFraction) const {
    // Example "-12.5e3x": the sign, two digits, the point, one fraction digit and "e3" give a
    // length of 7, and 'x' stays unread.
    size_t end = position;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    size_t digits = CountDigits(text, end);
    end += digits;
    if (allowFraction && end < text.size() && text[end] == '.') {
        const size_t fraction = CountDigits(text, end + 1);
        digits += fraction;
        end += 1 + fraction;
    }
    // A lone sign or point is no number; ".5" counts, its digit being in the fraction.
    if (digits == 0) return 0;
    if (allowFraction && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const size_t exponentDigits = CountDigits(text, exponent);
        // An 'e' without digits is left unread, so "1e" measures 1.
        if (exponentDigits > 0) end = exponent + exponentDigits;
    }
    return end - position;
}

template <typename T>
bool KTextFileReader::ReadNumber(T& value, bool allowFraction) {
    if (!Good()) {
        failed = true;
        return false;
    }
    SkipWhiteSpace();
    const size_t length = ScanNumberLength(allowFraction);
    const char* first = text.data() + position;
    if (length > 0 && *first == '+') ++first; // from_chars takes no plus sign
    T parsed = 0;
    const auto result = std::from_chars(first, text.data() + position + length, parsed);
    // The position moves past the measured text even when parsing fails.
    position += length;
    if (AtEnd()) ended = true;
    // On failure the caller's value is left unchanged.
    if (length == 0 || result.ec != std::errc()) {
        failed = true;
        return false;
    }
    value = parsed;
    return true;
}

bool KTextFileReader::ReadFloat(float& value) { return ReadNumber(value, true); }

// Without fractions, "3.7" reads 3 and leaves ".7" for the next read.
bool KTextFileReader::ReadInt(int& value) { return ReadNumber(value, false); }
