#include "fuzz/FuzzSupport.h"

#include <stdlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/boxes.h"

namespace {

unsigned long boxCount = 0;

// A box's text is formatted into 260 characters; anything else means the formatting
// ran past its buffer or was handed an unterminated string.
int RecordBox(const char* text, const char* caption, UINT) {
    if (!text || !caption || std::strlen(text) > 259) std::abort();
    ++boxCount;
    return IDOK;
}

std::string MakeFolder() {
    // tmpfs when there is one: every input is written and read back once.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/felmora_fuzz_XXXXXX";
    if (!mkdtemp(&pattern[0])) std::abort();
    return pattern + "/";
}

// Kept for the whole run: the folder is removed at exit, after statics are destroyed.
const std::string* folder = nullptr;

void RemoveFolder() {
    if (folder) std::filesystem::remove_all(*folder);
}

// Runs before libFuzzer's main: the readers' console trace would drown its report.
struct Preparation {
    Preparation() {
        SetMessageBoxRecorder(RecordBox);
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
        std::atexit(RemoveFolder);
    }
} const preparation;

} // namespace

const std::string& FuzzFolder() {
    if (!folder) folder = new std::string(MakeFolder());
    return *folder;
}

// Syscalls are most of what a small input costs: the file stays open, and each input
// replaces its contents with two calls.
std::string WriteFuzzInput(const char* name, const uint8_t* data, size_t size) {
    struct OpenInput {
        std::string path;
        int fd;
    };
    static OpenInput* last = nullptr;
    if (!last || last->path != FuzzFolder() + name) {
        if (last) close(last->fd);
        delete last;
        const std::string path = FuzzFolder() + name;
        last = new OpenInput{path, open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
        if (last->fd < 0) std::abort();
    }
    if (ftruncate(last->fd, static_cast<off_t>(size)) != 0 ||
        (size && pwrite(last->fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    return last->path;
}

std::string DataSetPath(const char* relative) { return std::string(FELMORA_FUZZ_DATA "/") + relative; }

unsigned long RecordedBoxCount() { return boxCount; }
