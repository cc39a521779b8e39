/*
 * Runs a function on a POSIX thread whose stack request is halved while the system refuses it. The
 * new thread measures its own stack and passes the bounds to the work, and the destructor joins,
 * so the object outlives its thread.
 */
#include "run_thread.h"

#include <pthread.h>

#include <stdexcept>

namespace executer {

RunThread::RunThread(std::function<void(const ThreadStack&)> work) : work_(std::move(work)) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    std::size_t size = kStackSize;
    // Smaller stacks when the system refuses the large one.
    while (pthread_attr_setstacksize(&attr, size) != 0 && size > (std::size_t{8} << 20)) size /= 2;
    pthread_t thread;
    int rc = pthread_create(&thread, &attr, &RunThread::start, this);
    // pthread_create can fail even though the attribute accepted the size, so the halving goes on
    // here. From 1 GiB, seven halvings reach 8 MiB, the last size tried.
    while (rc != 0 && size > (std::size_t{8} << 20)) {
        size /= 2;
        pthread_attr_setstacksize(&attr, size);
        rc = pthread_create(&thread, &attr, &RunThread::start, this);
    }
    pthread_attr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("Impossible de lancer l'interprétation");
    thread_ = thread;
    joinable_ = true;
}

RunThread::~RunThread() { join(); }

void RunThread::join() {
    // Joining a thread twice is undefined, so the flag lets the destructor follow an explicit
    // join().
    if (!joinable_) return;
    pthread_join(static_cast<pthread_t>(thread_), nullptr);
    joinable_ = false;
}

ThreadStack currentThreadStack() {
    ThreadStack stack;
    pthread_attr_t attr;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstack(&attr, &low, &size);
        pthread_attr_destroy(&attr);
    }
    char here = 0;
    stack.base = &here;
    // What is left below this frame.
    stack.size = low ? static_cast<std::size_t>(&here - static_cast<char*>(low)) : 0;
    return stack;
}

void* RunThread::start(void* self) {
    auto* t = static_cast<RunThread*>(self);
    t->work_(currentThreadStack());
    return nullptr;
}

} // namespace executer
