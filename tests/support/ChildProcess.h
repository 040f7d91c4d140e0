// Runs a program of the build output as a separate process, its standard output and
// error going to files the test reads while it runs.
#pragma once

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::string& workingDir) {
        char pattern[] = "/tmp/felmora-e2e-XXXXXX";
        logDir = mkdtemp(pattern);
        outPath = logDir + "/stdout";
        errPath = logDir + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string command = "cd '" + workingDir + "' && exec '" + program + "'";
        std::vector<char*> argv = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                                   const_cast<char*>(command.c_str()), nullptr};
        if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~ChildProcess() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        unlink(outPath.c_str());
        unlink(errPath.c_str());
        rmdir(logDir.c_str());
    }

    bool Started() const { return pid > 0; }
    std::string Stdout() const { return ReadFile(outPath); }
    std::string Stderr() const { return ReadFile(errPath); }

    // Waits until standard output holds the text; false when the time runs out or the
    // process ends first.
    bool WaitForOutput(const std::string& text, double seconds) {
        return WaitUntil(seconds, [&] { return Stdout().find(text) != std::string::npos || HasExited(); }) &&
               Stdout().find(text) != std::string::npos;
    }

    // Waits for the process to end; false when it is still running after the time.
    bool WaitForExit(double seconds) {
        return WaitUntil(seconds, [&] { return HasExited(); });
    }

    bool HasExited() {
        if (exited) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exited;
    }

    int ExitCode() const { return exitCode; }
    long Pid() const { return pid; }

    template <typename Condition>
    static bool WaitUntil(double seconds, Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return condition();
    }

private:
    pid_t pid = -1;
    bool exited = false;
    int exitCode = -1;
    std::string logDir, outPath, errPath;

    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// Gone, or a zombie that its parent has not reaped yet (a process that is not the
// test's child).
inline bool ProcessEnded(long pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (stat.empty()) return true;
    const size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] == 'Z';
}
