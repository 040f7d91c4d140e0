// A folder of the test's own holding copies of programs of the build output and a
// link to their data set: the programs read and write their settings there, not in
// the build output. Whatever way the test ends, every program still running from the
// folder when the object goes (the game that the launcher started, which is no child
// of the test) is killed and reaped.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

class ProgramFolder {
public:
    explicit ProgramFolder(std::initializer_list<const char*> programs) {
        // A program started detached (its parent ends at once) becomes the test's child
        // rather than init's, so the test can reap it.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const std::string bin = FELMORA_OUTPUT_DIR;
        for (const char* program : programs)
            std::filesystem::copy_file(bin + "/" + program, folder.path + program);
        std::filesystem::create_directory_symlink(bin + "/duomenys", folder.path + "duomenys");
    }
    ~ProgramFolder() {
        KillRunningPrograms();
        ReapEndedChildren();
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& Path() const { return folder.path; } // ends in '/'
    std::string Write(const std::string& name, const std::string& bytes) const { return folder.Write(name, bytes); }

    // The processes whose program file lies in the folder.
    std::vector<pid_t> RunningPrograms() const {
        std::vector<pid_t> pids;
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", unreadable)) {
            const pid_t pid = static_cast<pid_t>(std::atol(entry.path().filename().c_str()));
            if (pid <= 0) continue;
            std::error_code error;
            const std::string exe = std::filesystem::read_symlink(entry.path() / "exe", error).string();
            if (!error && exe.compare(0, folder.path.size(), folder.path) == 0) pids.push_back(pid);
        }
        return pids;
    }

private:
    TempFolder folder;

    // Killed, then reaped when it is the test's child, else waited for until it is gone
    // (with a ceiling: a process that cannot be reaped here must not hang the tests).
    void KillRunningPrograms() const {
        for (pid_t pid : RunningPrograms()) {
            kill(pid, SIGKILL);
            if (waitpid(pid, nullptr, 0) == pid) continue;
            ChildProcess::WaitUntil(10, [&] { return ProcessEnded(pid); });
        }
    }

    // The programs of the folder that ended while the test ran and that no one else
    // waits for (the test's own children are gone by now: their objects ended first).
    static void ReapEndedChildren() {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
};
