// Meeting points for test threads, built on a mutex and a condition variable:
// a count that waiters pass once it reaches zero (as std::latch), and permits
// that a test hands out (as std::counting_semaphore). The standard ones rest
// on atomic waits, whose emulation in the MinGW run time (no futex) lost a
// wake-up under Wine and left a test hanging; these have no such path.
#pragma once

#include <condition_variable>
#include <mutex>

namespace px5::test {

class Countdown {
public:
    explicit Countdown(int count) : count_(count) {}

    void countDown() {
        std::lock_guard<std::mutex> hold(mutex_);
        if (count_ > 0 && --count_ == 0) reached_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> hold(mutex_);
        reached_.wait(hold, [this] { return count_ == 0; });
    }
    void arriveAndWait() {
        countDown();
        wait();
    }

private:
    std::mutex mutex_;
    std::condition_variable reached_;
    int count_;
};

class Permits {
public:
    void release(int count = 1) {
        std::lock_guard<std::mutex> hold(mutex_);
        available_ += count;
        released_.notify_all();
    }
    void acquire() {
        std::unique_lock<std::mutex> hold(mutex_);
        released_.wait(hold, [this] { return available_ > 0; });
        --available_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    int available_ = 0;
};

}  // namespace px5::test
