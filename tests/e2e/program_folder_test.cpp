// The folder the end-to-end tests run their programs from: a program started from it
// and left running, even one started detached as the launcher starts the game (its
// parent gone at once, so it is no child of the test), is killed and reaped when the
// test ends, however it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ProgramFolder.h"

namespace {

bool Exists(pid_t pid) { return access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0; }

// Starts the game detached from the folder and leaves, as a test that fails midway
// does, with the game still running.
void StartDetachedAndLeave(std::vector<pid_t>& started) {
    ProgramFolder folder{"Felmora"};
    ASSERT_EQ(std::system(("cd '" + folder.Path() + "' && setsid ./Felmora >/dev/null 2>&1 &").c_str()), 0);
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] { return !(started = folder.RunningPrograms()).empty(); }));
}

TEST(ProgramFolderTest, AProgramLeftRunningFromItIsKilledAndReapedWhenTheTestEnds) {
    std::vector<pid_t> started;
    StartDetachedAndLeave(started);
    ASSERT_EQ(started.size(), 1u);
    // Not even a zombie is left.
    EXPECT_FALSE(Exists(started[0]));
}

} // namespace
