// The service's pool of worker processes, alone: who gets a worker that comes free.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "serve/serve_workers.h"

namespace {

// A worker that comes free goes to the request that waited longest, never to one that came after it,
// even from the thread whose request just ended: a client asking again at once took the one worker back
// time after time, and the request waiting beside it had none until its time was up (503).
TEST(ServeWorkers, AFreedWorkerGoesToTheRequestThatWaitedLongest) {
    WorkerPool pool(1, std::chrono::seconds(3), 4, [](const std::vector<std::string>&, const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Answer answer;
        answer.body = "done";
        return answer;
    });
    std::atomic<bool> stop = false;
    std::atomic<int> greedyAnswers = 0;
    std::thread greedy([&] {
        while (!stop) {
            pool.Ask({"again"}, "text/plain");
            ++greedyAnswers;
        }
    });
    while (greedyAnswers < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked again and again: the other thread may come in first once in a while without the rule.
    for (int request = 0; request < 8; ++request) {
        SCOPED_TRACE(request);
        const int before = greedyAnswers;
        const Answer answer = pool.Ask({"once"}, "text/plain");
        const int answeredMeanwhile = greedyAnswers - before;
        EXPECT_EQ(answer.status, 200) << answer.body;
        // The request running when it came, and one that ended just before but was counted after.
        EXPECT_LE(answeredMeanwhile, 2);
    }
    stop = true;
    greedy.join();
}

} // namespace
