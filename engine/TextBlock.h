// The lines of a small text file (a mission description, the about page, the help
// panel), drawn one under the other with the global font.
#pragma once

class KTextBlock {
public:
    static const int maxLines = 32;
    static const int maxLineLength = 254;

    int count;
    char* lines[maxLines]; // owned; slots at and after count hold no line
    float lineHeight;      // lines are drawn lineHeight + 3 apart
    bool loaded;

    KTextBlock();

    // Reads the file's lines up to the first empty one (at most 32), replacing any
    // read before. Leaves the block loaded even when the file is missing.
    void Load(const char* path);
    // Line i's baseline at (x, y - i * (lineHeight + 3)).
    void Draw(float x, float y) const;
    void Clear();

private:
    void AddLine(const char* text, const char* path);
};
