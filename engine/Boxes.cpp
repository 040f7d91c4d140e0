/*
 * Formats printf-style text into a 260-byte stack buffer and shows it in a modal message box with
 * no owner window. ShowError and ShowWarning differ only in caption and icon.
 */
#include "engine/Boxes.h"

#include <cstdarg>
#include <cstdio>

#include "platform/boxes.h"

namespace {

// The box text holds at most 259 characters and its NUL; longer text is cut.
const int boxTextSize = 260;

void ShowBox(const char* caption, UINT type, const char* format, va_list args) {
    char text[boxTextSize];
    // A negative result means formatting failed, and then the buffer's contents cannot be relied
    // on, so an empty box is shown instead.
    if (std::vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    MessageBoxA(nullptr, text, caption, type);
}

} // namespace

void ShowError(const char* format, ...) {
    // Returning before va_start means a null format never starts the argument list.
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    ShowBox("Klaida", MB_OK | MB_ICONERROR, format, args);
    va_end(args);
}

void ShowWarning(const char* format, ...) {
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    ShowBox("Ispejimas", MB_OK | MB_ICONWARNING, format, args);
    va_end(args);
}
