#pragma once
// The pool of worker processes that answer the service's requests. The preferences are process-wide, so
// each request is run in a process of its own kind: a worker answers one request at a time, putting the
// request's settings in place and taking them away with its next run. A worker that dies, or takes longer
// than the time a request may take (and is then killed), is replaced and its request answered 500.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

#include "serve/serve_answer.h"

// How a worker answers the arguments and content type of one request (RunCommand in the service).
using WorkerAnswer = std::function<Answer(const std::vector<std::string>& arguments, const std::string& contentType)>;

class WorkerPool {
public:
    // `count` workers, each started by forking this process; at most `queue` requests wait for one.
    WorkerPool(int count, std::chrono::seconds timeout, int queue, WorkerAnswer answer);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Ends the workers: each reads the end of its requests and stops.
    ~WorkerPool();

    // The answer of a worker, when one is free within the timeout; 503 when the queue is full or no worker
    // came free in time; 500 when the worker died or ran out of time.
    Answer Ask(const std::vector<std::string>& arguments, const std::string& contentType);

    int Count() const { return static_cast<int>(m_workers.size()); }
    int Busy();
    // The workers' process ids, for the health of the service and for tests.
    std::vector<pid_t> Processes();

private:
    struct Worker {
        pid_t pid = -1;
        int channel = -1; // the service's end of a socket pair; the worker's end is its descriptor 3
        bool busy = false;
    };
    void Start(Worker& worker);
    void Stop(Worker& worker, bool kill);
    Answer AskWorker(Worker& worker, const std::vector<std::string>& arguments, const std::string& contentType);

    std::vector<Worker> m_workers;
    std::chrono::seconds m_timeout;
    int m_queue;
    WorkerAnswer m_answer;
    // A request that waits for a worker, until one is handed to it.
    struct Waiting {
        std::condition_variable handed;
        Worker* worker = nullptr;
    };
    std::mutex m_mutex;
    std::deque<Waiting*> m_waiting; // the longest waiting first
};
