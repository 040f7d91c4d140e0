#include "engine/Paths.h"

#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

// Longer than any path the kernel hands out, so the program's path arrives whole.
const DWORD longestProgramPath = 8192;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Index of the last separator after the first character, or 0 when there is none.
size_t FindLastSeparator(const char* path) {
    size_t found = 0;
    if (!path[0])
        return found;
    for (size_t i = 1; path[i]; ++i)
        if (IsSeparator(path[i]))
            found = i;
    return found;
}

char* CopyToken(const char* start, size_t length) {
    char* token = new char[length + 1];
    std::memcpy(token, start, length);
    token[length] = '\0';
    return token;
}

// One step of the split: returns where the scan goes on and gives the token found.
const char* ScanToken(const char* scan, const char*& start, size_t& length) {
    if (*scan == ' ')
        ++scan;
    if (*scan == '"') {
        start = scan + 1;
        const char* closing = std::strchr(start, '"');
        length = closing ? static_cast<size_t>(closing - start) : std::strlen(start);
        return closing ? closing + 1 : start + length;
    }
    start = scan;
    length = std::strcspn(scan, " ");
    return scan + length;
}

} // namespace

// A directory that does not fit the buffer leaves it empty, so that the caller's paths
// fall back to the current folder instead of naming a cut-off, wrong one.
void GetExeDir(char* buffer) {
    std::string path(longestProgramPath, '\0');
    path.resize(GetModuleFileNameA(nullptr, &path[0], longestProgramPath));
    const size_t separator = FindLastSeparator(path.c_str());
    if (separator > 0)
        path.resize(separator + 1);
    if (path.size() > MAX_PATH - 1)
        path.clear();
    path.copy(buffer, path.size());
    buffer[path.size()] = '\0';
}

char* AllocExeDir() {
    char* buffer = new char[MAX_PATH];
    GetExeDir(buffer);
    return buffer;
}

const char* GetFileName(const char* path) {
    if (!path)
        return nullptr;
    const size_t separator = FindLastSeparator(path);
    return separator > 0 ? path + separator + 1 : path;
}

const char* GetExtension(const char* path) {
    if (!path || !path[0])
        return nullptr;
    const char* dot = std::strrchr(path + 1, '.');
    return dot ? dot + 1 : nullptr;
}

// Counted in a first pass and copied in a second, so the array has exactly one slot
// more than there are tokens.
char** SplitCommandLine(const char* text) {
    const char* source = text ? text : "";
    const char* start = nullptr;
    size_t length = 0;
    size_t count = 0;
    for (const char* scan = source; *scan; scan = ScanToken(scan, start, length))
        ++count;
    char** tokens = new char*[count + 1];
    size_t index = 0;
    for (const char* scan = source; *scan; ++index) {
        scan = ScanToken(scan, start, length);
        tokens[index] = CopyToken(start, length);
    }
    tokens[count] = nullptr;
    return tokens;
}

void FreeTokens(char** tokens) {
    if (!tokens)
        return;
    for (char** token = tokens; *token; ++token)
        delete[] *token;
    delete[] tokens;
}
