// The game client program itself, run as a child process: what it says and the status it ends
// with when the command line names something it cannot use.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

// What one child run gave back. Stdout and stderr end up together in output, so a test can search
// a single string for any message.
struct ChildRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string output;
};

// Wraps a word for the shell that popen starts. Inside single quotes only the quote itself is
// special, so each one closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the game client with the shipped data and a fresh data folder of its own, plus args.
ChildRun runClient(const std::vector<std::string>& args) {
    const std::string data = rendertest::scratchFolder() + "/program-data";
    // The path is the same on each call, so whatever an earlier case left there has to go first. A
    // folder that does not exist yet is no error here.
    fs::remove_all(data);
    std::string command = quoted(GAME_CLIENT) + " --data-dir " + quoted(data) + " --size 240x160";
    bool res = false;
    for (const std::string& a : args) {
        // A caller that passes its own --res gets no default one, which lets a test name a bad
        // folder.
        res = res || a == "--res";
        command += " " + quoted(a);
    }
    if (!res) command += " --res " + quoted(std::string(CLIENT_SOURCE_DIR) + "/res");
    // popen hands back only stdout; without this redirect, messages on stderr would never reach
    // output.
    command += " 2>&1";
    ChildRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until end of file before pclose, so the child cannot stall on a full pipe or lose its
    // reader halfway.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so it has to be decoded before it can be
    // compared with 0, 1 or 2.
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

TEST(render_program, AScreenshotThatCannotBeWrittenEndsTheRunWithAnErrorStatus) {
    const std::string scratch = rendertest::scratchFolder();
    // A regular file used as a parent folder makes any path below it impossible to create. The
    // temporary stream closes at the end of this statement, so the file is complete before a
    // client starts.
    std::ofstream(scratch + "/a-file") << "x";
    struct Case {
        std::vector<std::string> args;
        std::string unwritable;  // empty: every screenshot can be written
    };
    // With --screenshot-every 2 the file name carries the frame number, so the first picture that
    // fails is shot-000002.png and not the shot.png given.
    const Case cases[] = {
        {{"--screenshot", scratch + "/shot.png", "--frames", "3"}, ""},
        {{"--screenshot", scratch + "/no/such/folder/shot.png", "--frames", "3"},
         scratch + "/no/such/folder/shot.png"},
        {{"--screenshot", scratch + "/a-file/shot.png", "--screenshot-every", "2", "--frames", "6"},
         scratch + "/a-file/shot-000002.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ChildRun run = runClient(c.args);
        if (c.unwritable.empty()) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_TRUE(fs::is_regular_file(c.args[1]));
            continue;
        }
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("cannot write " + c.unwritable), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("game-client: the screenshot " + c.unwritable +
                                  " could not be written"),
                  std::string::npos)
            << run.output;
    }
}

TEST(render_program, AMissingDataFolderIsRefusedBeforeTheRunStarts) {
    const std::string scratch = rendertest::scratchFolder();
    std::ofstream(scratch + "/not-a-folder") << "x";
    const std::pair<std::string, const char*> cases[] = {
        {scratch + "/no-such-res", "does not exist"},
        {scratch + "/not-a-folder", "is not a folder"},
    };
    for (const auto& [res, why] : cases) {
        SCOPED_TRACE(res);
        const ChildRun run = runClient({"--res", res, "--headless", "--frames", "2"});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("game-client: the shipped data folder '" + res + "' " + why),
                  std::string::npos)
            << run.output;
        // Status 2 alone does not show when the refusal came; the absence of this text does.
        EXPECT_EQ(run.output.find("stopped after"), std::string::npos) << "the run started";
    }
}

}  // namespace
