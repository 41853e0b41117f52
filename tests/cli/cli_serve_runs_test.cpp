// Runs of the command line one after another in one worker of the service, as its requests come: each
// answered as a run alone would be, whatever the runs before it asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "serve/serve_answer.h"
#include "serve/serve_workers.h"

namespace {

// The answer's body, from its memory file where the run wrote one.
std::string BodyOf(const Answer& answer) {
    if (!answer.bodyFile) return answer.body;
    std::string body;
    char piece[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(*answer.bodyFile, piece, sizeof piece, at);
        if (got <= 0) return body;
        body.append(piece, static_cast<std::size_t>(got));
        at += got;
    }
}

TEST(ServeRuns, ARunIsAnsweredAsAloneWhateverTheRunsBeforeItAsked) {
    WorkerPool pool(1, std::chrono::seconds(60), 1, [](const std::vector<std::string>& arguments, const std::string& type) {
        static RunCapture capture; // in the worker, as the service makes it
        return RunCommand(capture, arguments, type);
    });
    const std::vector<std::string> plain = {"chart",   "--date", "1962-02-04", "--time",    "05:00:07",
                                            "--place", "New Delhi", "--format", "json"};
    const auto ask = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = plain;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return pool.Ask(arguments, "application/json");
    };
    const Answer alone = ask({});
    ASSERT_EQ(alone.status, 200) << alone.body;
    // Options of every kind (named choices, a list, a number, a setting, a choice of all), one refused by
    // its check and one by the parser part way through.
    const std::vector<std::string> before[] = {
        {"--ayanamsa", "raman", "--sections", "bodies,dasa", "--levels", "3", "--set", "TrueNodes=1", "--bodies", "all"},
        {"--levels", "9"},
        {"--sections", "bodies", "--no-such-option"},
    };
    for (const std::vector<std::string>& asked : before) {
        SCOPED_TRACE(asked.front() + " " + asked.back());
        const Answer other = ask(asked);
        if (other.status == 200) {
            EXPECT_NE(BodyOf(other), BodyOf(alone));
        }
        EXPECT_EQ(BodyOf(ask({})), BodyOf(alone));
    }
    // And a run of another command in the same worker.
    const Answer dasa =
        pool.Ask({"dasa", "--date", "1962-02-04", "--time", "05:00", "--place", "New Delhi", "--levels", "1", "--format", "json"},
                 "application/json");
    EXPECT_EQ(dasa.status, 200) << dasa.body;
    EXPECT_EQ(BodyOf(ask({})), BodyOf(alone));
}

// An answer past what a frame holds comes as the run's file, the others in their frames: each whole, with
// nothing of a longer answer before it.
TEST(ServeRuns, AnswersLargerAndSmallerThanAFrameHoldsComeWholeInAnyOrder) {
    WorkerPool pool(1, std::chrono::seconds(60), 1, [](const std::vector<std::string>& arguments, const std::string& type) {
        static RunCapture capture;
        return RunCommand(capture, arguments, type);
    });
    const auto dasa = [&](const char* levels) {
        const Answer answer = pool.Ask({"dasa", "--date", "1962-02-04", "--time", "05:00", "--place", "New Delhi",
                                        "--levels", levels, "--format", "json"},
                                       "application/json");
        EXPECT_EQ(answer.status, 200) << answer.body;
        return BodyOf(answer);
    };
    const std::string small = dasa("1"), middling = dasa("3"), large = dasa("4");
    ASSERT_LT(middling.size(), kMostBodyInFrame);
    ASSERT_GT(large.size(), kMostBodyInFrame);
    EXPECT_LT(small.size(), middling.size());
    for (const std::string* answer : {&small, &middling, &large}) EXPECT_TRUE(answer->ends_with("}\n"));
    EXPECT_EQ(dasa("3"), middling);
    EXPECT_EQ(dasa("1"), small);
    EXPECT_EQ(dasa("4"), large);
    EXPECT_EQ(dasa("3"), middling);
}

} // namespace
