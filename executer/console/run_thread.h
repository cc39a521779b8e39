// Runs the interpreter in a thread of its own with a large stack, so that
// deep recursion in an algorithm stops at the depth limit with a message
// instead of overflowing the process's stack.
#pragma once

#include <cstddef>
#include <functional>

namespace executer {

struct ThreadStack {
    const char* base = nullptr; // the highest address in use at the start
    std::size_t size = 0;
};

// The stack of the calling thread, seen from the caller's frame.
ThreadStack currentThreadStack();

class RunThread {
public:
    static constexpr std::size_t kStackSize = std::size_t{1} << 30;

    // Starts `work` at once; it receives the thread's stack.
    explicit RunThread(std::function<void(const ThreadStack&)> work);
    ~RunThread(); // joins
    RunThread(const RunThread&) = delete;
    RunThread& operator=(const RunThread&) = delete;

    void join();

private:
    static void* start(void* self);
    std::function<void(const ThreadStack&)> work_;
    unsigned long thread_ = 0;
    bool joinable_ = false;
};

} // namespace executer
