// The folder the end-to-end tests run their programs from: a program started from it
// and left running, even one started detached as the launcher starts the game (its
// parent gone at once, so it is no child of the test), is killed and reaped when the
// test ends, however it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ProgramFolder.h"

namespace {

bool Exists(pid_t pid) { return access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0; }

// Starts the game detached from the folder and leaves, as a test that fails midway
// does, with the game still running. The game's own id comes from the shell that
// becomes it: while it starts, the game may fork a helper (the session bus's
// autolaunch), which runs from the same file until it executes its own program.
void StartDetachedAndLeave(pid_t& game) {
    ProgramFolder folder{"Felmora"};
    ASSERT_EQ(std::system(("cd '" + folder.Path() +
                           "' && setsid sh -c 'echo $$ > game.pid; exec ./Felmora' >/dev/null 2>&1 &")
                              .c_str()),
              0);
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] {
        std::ifstream file(folder.Path() + "game.pid");
        long pid = 0;
        if (!(file >> pid) || pid <= 0) return false;
        game = static_cast<pid_t>(pid);
        const std::vector<pid_t> running = folder.RunningPrograms();
        return std::find(running.begin(), running.end(), game) != running.end();
    })) << "the game did not start from the folder";
}

TEST(ProgramFolderTest, AProgramLeftRunningFromItIsKilledAndReapedWhenTheTestEnds) {
    pid_t game = 0;
    StartDetachedAndLeave(game);
    ASSERT_GT(game, 0);
    // Not even a zombie is left.
    EXPECT_FALSE(Exists(game));
}

} // namespace
