// The executable's path and folder listings, on POSIX.
#pragma once

#include "win_types.h"

#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    char cFileName[MAX_PATH];
};

// The running program's full path (/proc/self/exe), cut to size - 1 characters and
// NUL-terminated; returns the length written, 0 on failure. Module must be null.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// Lists a folder: pattern is the folder path followed by a wildcard name ("*.tga",
// "*.*"). The wildcard match ignores letter case, as on Windows; "*.*" lists every
// entry, "." and ".." included. Entries come in the file system's order; names that do
// not fit cFileName are skipped. INVALID_HANDLE_VALUE when the folder cannot be read
// or nothing matches.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);

// Windows' wildcard match of one file name: '*' any run, '?' one character, letter
// case ignored; "*.*" matches every name.
bool WildcardMatch(const char* pattern, const char* name);
