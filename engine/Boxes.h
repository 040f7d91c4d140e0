// The two message boxes through which every part of the game reports and goes on.
#pragma once

// printf-style; the text is cut to 259 characters; a null format shows nothing.
void ShowError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
