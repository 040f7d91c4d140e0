/*
 * Collects the full paths of a folder's files that match a wildcard through the Win32 find API,
 * into a fixed array of new[] strings that Next hands out in order. List always clears first, so
 * count, cursor and valid describe only the latest listing. The constructor nulls every slot so
 * that Clear may run at once.
 */
#include "engine/FileList.h"

#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

// One slot always stays null to mark the end of the list.
const int mostEntries = KFileList::capacity - 1;

// The path is a new[] buffer owned by the list and freed by Clear. The name's NUL is copied with
// it.
char* JoinPath(const char* folder, const char* name) {
    const size_t folderLength = std::strlen(folder);
    const size_t nameLength = std::strlen(name);
    char* path = new char[folderLength + nameLength + 1];
    std::memcpy(path, folder, folderLength);
    std::memcpy(path + folderLength, name, nameLength + 1);
    return path;
}

} // namespace

KFileList::KFileList() : count(0), cursor(0), valid(false) {
    for (char*& entry : entries)
        entry = nullptr;
}

void KFileList::List(const char* folder, const char* extension) {
    Clear();
    if (!folder)
        return;
    // With folder "maps\" and extension "3do" the pattern is "maps\*.3do". Found names carry no
    // folder, so JoinPath puts it in front.
    std::string pattern = std::string(folder) + "*.";
    pattern += extension ? extension : "*";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    // Stops at 127 paths even when more files match. The find handle is closed in both cases.
    while (count < mostEntries) {
        entries[count++] = JoinPath(folder, found.cFileName);
        if (!FindNextFileA(search, &found))
            break;
    }
    FindClose(search);
    valid = count > 0;
}

const char* KFileList::Next() {
    if (!valid || cursor >= count)
        return nullptr;
    return entries[cursor++];
}

void KFileList::Clear() {
    for (char*& entry : entries) {
        delete[] entry;
        entry = nullptr;
    }
    count = 0;
    cursor = 0;
    valid = false;
}
