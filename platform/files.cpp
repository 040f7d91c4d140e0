// The executable's path and folder listings, on POSIX.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"

// The object behind a search HANDLE. It holds the open folder stream and the name part of the
// pattern, which ReadNextMatch tests against each entry. FindClose frees it.
struct FindRecord {
    DIR* folder;
    std::string namePattern;
};

namespace {

// The kernel caps a path at 4096 bytes; the loop grows past any smaller guess.
bool ReadExePath(std::string& path) {
    // Sizes double from 256 up to 65536. readlink truncates without telling and adds no NUL, so a
    // length equal to the buffer size may be cut and the next size is tried. For example, a
    // 300-byte path fills the 256-byte buffer and then fits in 512.
    for (size_t size = 256; size <= 65536; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), size);
        if (length < 0)
            return false;
        if (static_cast<size_t>(length) < size) {
            path.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
    }
    return false;
}

// Lowers ASCII letters only; bytes above 127 are compared as they are.
char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Splits "folder/name-pattern" at the last '/' or '\'; the folder keeps its separator
// turned into '/', and an empty one is the current folder.
void SplitPattern(const std::string& pattern, std::string& folder, std::string& namePattern) {
    const size_t separator = pattern.find_last_of("/\\");
    if (separator == std::string::npos) {
        folder = ".";
        namePattern = pattern;
        return;
    }
    folder = pattern.substr(0, separator + 1);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    namePattern = pattern.substr(separator + 1);
}

void FillFindData(DIR* folder, const char* name, WIN32_FIND_DATAA* data) {
    struct stat info;
    // Follows a symbolic link first and falls back to the link itself when its target is missing.
    // An entry that neither call can stat reads as a normal file of size 0.
    const bool known = fstatat(dirfd(folder), name, &info, 0) == 0 ||
                       fstatat(dirfd(folder), name, &info, AT_SYMLINK_NOFOLLOW) == 0;
    const bool isFolder = known && S_ISDIR(info.st_mode);
    const uint64_t size = (known && !isFolder) ? static_cast<uint64_t>(info.st_size) : 0;
    data->dwFileAttributes = isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    // Folders report size 0. The size is split into two DWORD halves; for example, 5 GiB gives a
    // high part of 1 and a low part of 1 GiB.
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size & 0xffffffffu);
    std::strcpy(data->cFileName, name);
}

bool ReadNextMatch(FindRecord* search, WIN32_FIND_DATAA* data) {
    // Reads on from where the stream stopped, so FindFirstFileA and each later FindNextFileA
    // continue one listing. Returns false once readdir reaches the end.
    while (const dirent* entry = readdir(search->folder)) {
        // Skips names of MAX_PATH characters or more, so FillFindData's copy, with its NUL, always
        // fits cFileName.
        if (std::strlen(entry->d_name) >= sizeof data->cFileName)
            continue;
        if (!WildcardMatch(search->namePattern.c_str(), entry->d_name))
            continue;
        FillFindData(search->folder, entry->d_name, data);
        return true;
    }
    return false;
}

bool IsSearch(HANDLE search) {
    // Both null and INVALID_HANDLE_VALUE count as no search.
    return search && search != INVALID_HANDLE_VALUE;
}

} // namespace

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    std::string path;
    // Only a null module, the program itself, is served; any other module gives 0 with an empty
    // buffer.
    if (module || !ReadExePath(path))
        return 0;
    // With size 10 and a 20-character path, 9 characters and a NUL are written and 9 is returned.
    const size_t length = path.size() < size - 1 ? path.size() : size - 1;
    path.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

bool WildcardMatch(const char* pattern, const char* name) {
    if (!pattern || !name)
        return false;
    // Handled before the loop because the general match would demand a '.' in the name. Here "*.*"
    // also matches names with no dot at all.
    if (std::strcmp(pattern, "*.*") == 0)
        return true;
    // Greedy scan that backs up to the last '*' on a mismatch: linear in practice and
    // never exponential.
    const char* resumePattern = nullptr;
    const char* resumeName = nullptr;
    // For example, "*.tga" against "a.b.tga": the '*' records its place. When a later character
    // fails, the match resumes one character further into the name, until ".tga" lines up with the
    // end.
    while (*name) {
        if (*pattern == '*') {
            resumePattern = ++pattern;
            resumeName = name;
        } else if (*pattern && (*pattern == '?' || FoldCase(*pattern) == FoldCase(*name))) {
            ++pattern;
            ++name;
        } else if (resumePattern) {
            pattern = resumePattern;
            name = ++resumeName;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc*" matches "abc".
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
    if (!pattern || !data)
        return INVALID_HANDLE_VALUE;
    std::string folderPath;
    // Allocated before the folder is opened, so FindClose can free it on every failure path.
    // FindClose closes the folder only when opendir succeeded.
    FindRecord* search = new FindRecord{nullptr, std::string()};
    SplitPattern(pattern, folderPath, search->namePattern);
    search->folder = opendir(folderPath.c_str());
    // A folder with no matching entry fails the same way as one that cannot be read.
    if (!search->folder || !ReadNextMatch(search, data)) {
        FindClose(search);
        return INVALID_HANDLE_VALUE;
    }
    return search;
}

BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data) {
    if (!IsSearch(search) || !data)
        return FALSE;
    return ReadNextMatch(search, data) ? TRUE : FALSE;
}

// Closes the folder stream and frees the record; the handle must not be used afterwards.
BOOL FindClose(HANDLE search) {
    if (!IsSearch(search))
        return FALSE;
    if (search->folder)
        closedir(search->folder);
    delete search;
    return TRUE;
}
