// Starting a program the way the shell's "open" does: detached, never waited on.
#include "platform/shell.h"

#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

ShellExecuteRecorder activeRecorder = nullptr;

HINSTANCE Result(intptr_t code) {
    return reinterpret_cast<HINSTANCE>(code);
}

bool EndsWithExe(const std::string& name) {
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

// Two forks: the middle process ends at once, so the program is nobody's child and
// never becomes a zombie while this program runs. Only async-signal-safe calls happen
// between fork and exec.
bool StartDetached(const char* path) {
    const pid_t middle = fork();
    if (middle < 0) return false;
    if (middle == 0) {
        setsid();
        const pid_t program = fork();
        if (program == 0) {
            closefrom(3);
            char* const argv[] = {const_cast<char*>(path), nullptr};
            execv(path, argv);
            _exit(127);
        }
        _exit(program < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void SetShellExecuteRecorder(ShellExecuteRecorder recorder) {
    activeRecorder = recorder;
}

void NativeProgramPath(LPCSTR file, char* path, int size) {
    std::string name = file ? file : "";
    if (EndsWithExe(name)) name.resize(name.size() - 4);
    if (name.find('/') == std::string::npos) name = "./" + name;
    std::snprintf(path, static_cast<size_t>(size), "%s", name.c_str());
}

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand) {
    if (activeRecorder) return Result(activeRecorder(verb, file, parameters, directory, showCommand));
    if (!verb || std::strcmp(verb, "open") != 0 || !file || !file[0] || (parameters && parameters[0]) ||
        (directory && directory[0]))
        return Result(SE_ERR_NOASSOC);
    char path[MAX_PATH];
    NativeProgramPath(file, path, sizeof path);
    if (access(path, X_OK) != 0 || !StartDetached(path)) return Result(SE_ERR_FNF);
    return Result(42);
}
