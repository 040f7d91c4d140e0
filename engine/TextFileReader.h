// Reads a text file as the game's text files are meant to be read on any system: a
// carriage return before a line feed is dropped (as a Windows text-mode stream does),
// and numbers are read the same way whatever the process locale.
//
// It follows the rules of a C++ input stream: a read that finds nothing, or a number
// that is not there, fails the reader, and every later read does nothing; reading
// up to the end of the file marks the end. Good() is true while neither has happened.
#pragma once

#include <string>

// The whole file with each carriage return before a line feed dropped; false when it
// cannot be opened or read.
bool ReadTextModeFile(const char* path, std::string& text);

class KTextFileReader {
public:
    // False when the file cannot be opened or read; the reader is then failed.
    bool Open(const char* path);

    bool Good() const { return !failed && !ended; }

    // Reads the characters before the next line feed, at most size - 1, into buffer
    // (always terminated) and leaves the line feed unread. Fails when it takes none.
    // Returns the number of characters taken.
    int GetLine(char* buffer, int size);
    // Consumes one character (the line feed after GetLine).
    void SkipChar();
    // Consumes everything up to and including the next line feed.
    void SkipRestOfLine();
    // True when the next character is a line feed or the file has ended.
    bool AtLineEnd() const;

    // A decimal number after white space (line ends included): sign, digits, point and
    // exponent in the C locale's form. Fails when there is none or it is out of range.
    bool ReadFloat(float& value);
    bool ReadInt(int& value);

private:
    std::string text;
    size_t position = 0;
    bool failed = true;
    bool ended = false;

    bool AtEnd() const { return position >= text.size(); }
    void SkipWhiteSpace();
    size_t ScanNumberLength(bool allowFraction) const;
    template <typename T>
    bool ReadNumber(T& value, bool allowFraction);
};
