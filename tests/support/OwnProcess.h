// OpenAL Soft reads its configuration (the drivers, the wave writer's file) once per
// process. A test that needs a configuration of its own runs itself again in a new
// process with the environment changed: the copy finds RunningInOwnProcess() true and
// does the work; the original waits and returns the copy's exit code.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

inline bool RunningInOwnProcess() {
    return std::getenv("FELMORA_OWN_PROCESS") != nullptr;
}

// changes: name to value; an empty value removes the variable.
inline int RunCurrentTestInOwnProcess(const std::map<std::string, std::string>& changes) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (changes.count(text.substr(0, text.find('='))) == 0) environment.push_back(text);
    }
    for (const auto& change : changes)
        if (!change.second.empty()) environment.push_back(change.first + "=" + change.second);
    environment.push_back("FELMORA_OWN_PROCESS=1");

    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(&text[0]);
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::vector<char*> argv = {&program[0], const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
