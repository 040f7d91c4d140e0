// The launcher's printf-style texts and its one kind of message box.
#pragma once

#include <cstddef>

namespace launcher {

// printf into the caller's buffer of the given size; nothing for a null format.
void Formatuoti(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A modal box with the caption "KLAIDA" and the warning icon, no owner; returns when
// it is closed. Nothing for a null format.
void Klaida(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace launcher
