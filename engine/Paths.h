// Path helpers. Returned pointers point into the argument unless said otherwise.
#pragma once

// Fills a buffer of MAX_PATH characters with the running program's directory,
// keeping its trailing separator.
void GetExeDir(char* buffer);
// The same in a new[] buffer of MAX_PATH characters that the caller delete[]s.
char* AllocExeDir();
// The part after the last '\' or '/'; the whole path when there is none after the
// first character.
const char* GetFileName(const char* path);
// The part after the last '.'; null when there is none after the first character.
const char* GetExtension(const char* path);
// Blank-separated tokens, double quotes grouping; a new[] array of new[] tokens closed
// by a null pointer, all owned by the caller (FreeTokens releases them).
char** SplitCommandLine(const char* text);
void FreeTokens(char** tokens);
