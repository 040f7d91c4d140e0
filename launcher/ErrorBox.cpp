/*
 * printf-style formatting into a caller's buffer, and a warning box for formatted messages.
 * vsnprintf bounds both, cutting longer text and ending it with a NUL.
 */
#include "launcher/ErrorBox.h"

#include <cstdarg>
#include <cstdio>

#include "platform/boxes.h"

namespace launcher {

void Formatuoti(char* out, size_t size, const char* format, ...) {
    if (!format || !out || size == 0) return;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(out, size, format, arguments);
    va_end(arguments);
}

void Klaida(const char* format, ...) {
    if (!format) return;
    // A message longer than 259 characters is cut.
    char text[260];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    MessageBoxA(nullptr, text, "KLAIDA", MB_OK | MB_ICONWARNING);
}

} // namespace launcher
