#include "engine/TextBlock.h"

#include <GL/gl.h>

#include <cstring>
#include <new>

#include "engine/Boxes.h"
#include "engine/Font.h"
#include "engine/TextFileReader.h"

KTextBlock::KTextBlock() : count(0), lineHeight(16.0f), loaded(false) {
    for (char*& line : lines) line = nullptr;
}

void KTextBlock::Load(const char* path) {
    if (loaded) {
        ShowWarning("Failas '%s' uzkraunamas antra karta", path);
        Clear();
    }
    KTextFileReader reader;
    if (!reader.Open(path)) ShowWarning("Nerastas failas '%s'", path);
    while (reader.Good()) {
        if (count == maxLines) {
            ShowWarning("Pasiektas teksto eiluciu limitas");
            break;
        }
        char line[maxLineLength + 1];
        const int taken = reader.GetLine(line, sizeof line);
        // A longer line keeps its first 254 characters; the rest of it is dropped, so
        // it neither overflows nor turns up as a line of its own.
        if (taken == maxLineLength && !reader.AtLineEnd()) {
            // The line is cut so that the whole warning fits its box.
            ShowWarning("Eilute '%.200s' ilgesne nei 256", line);
            reader.SkipRestOfLine();
        } else {
            reader.SkipChar();
        }
        if (taken > 0) AddLine(line, path);
    }
    loaded = true;
}

void KTextBlock::AddLine(const char* text, const char* path) {
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) {
        ShowError("Klaida skaitant tekstini faila '%s': neisskirta atmintis teksto eilutei", path);
        return;
    }
    std::memcpy(copy, text, length + 1);
    lines[count++] = copy;
}

void KTextBlock::Draw(float x, float y) const {
    if (!loaded) return;
    for (int i = 0; i < count; ++i) {
        glRasterPos2f(x, y - i * (lineHeight + 3.0f));
        font.Print(lines[i]);
    }
}

void KTextBlock::Clear() {
    if (!loaded) return;
    for (char*& line : lines) {
        delete[] line;
        line = nullptr;
    }
    count = 0;
    loaded = false;
}
