// Records the programs ShellExecuteA would start instead of starting them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/shell.h"

struct RecordedStart {
    std::string verb;
    std::string file;
    bool hadParameters;
    bool hadDirectory;
    int showCommand;
    std::string whenStarted; // what the test's probe said at that moment
};

class ShellRecorder {
public:
    // The probe runs at each start and tells what the test wants to know then.
    explicit ShellRecorder(std::function<std::string()> probe = nullptr) {
        Starts().clear();
        Probe() = probe;
        SetShellExecuteRecorder(Record);
    }
    ~ShellRecorder() {
        SetShellExecuteRecorder(nullptr);
        Probe() = nullptr;
    }

    const std::vector<RecordedStart>& starts() const { return Starts(); }

private:
    static std::vector<RecordedStart>& Starts() {
        static std::vector<RecordedStart> recorded;
        return recorded;
    }
    static std::function<std::string()>& Probe() {
        static std::function<std::string()> probe;
        return probe;
    }
    static intptr_t Record(const char* verb, const char* file, const char* parameters, const char* directory,
                           int showCommand) {
        Starts().push_back({verb ? verb : "", file ? file : "", parameters != nullptr, directory != nullptr,
                            showCommand, Probe() ? Probe()() : std::string()});
        return 42;
    }
};
