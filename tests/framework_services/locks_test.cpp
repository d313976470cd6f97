/*
 * These tests cover the platform locks and their guards: CriticalSection, RecursiveMutex, a
 * reader-writer lock, and a spin lock on an atomic word with an optional owner cell. They also
 * check GenericLock's misuse rules. Nested entry and leave on a free lock throw std::logic_error,
 * while misuse found in a destructor goes to an installable reporter instead. CountingSection
 * counts native lock calls, lockableFromOtherThread probes with tryLock from a fresh thread, and
 * MisuseCapture swaps in a recording reporter for one test. GuardedSingleton is last, checked for
 * exactly one construction and initialisation under contention.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ThreadGates.h"
#include "platform.h"

namespace {

using orva::templates::patterns::GenericLock;
using orva::templates::patterns::GenericLockGuard;
using orva::templates::platform::CriticalSection;
using orva::templates::platform::CriticalSectionGuard;
using orva::templates::platform::ReadWriteLock;
using orva::templates::platform::ReadWriteLockGuard;
using orva::templates::platform::RecursiveMutex;
using orva::templates::platform::RecursiveMutexGuard;
using orva::templates::platform::SpinLockVariableGuard;

// Counts the native acquisitions and releases of a critical section.
class CountingSection : public CriticalSection {
public:
    // Counts first, then takes the native lock, so attempts that end in a throw are counted too.
    void lock() override {
        ++locks;
        CriticalSection::lock();
    }
    void unlock() override {
        ++unlocks;
        CriticalSection::unlock();
    }
    int locks = 0;
    int unlocks = 0;
};

// The probe runs on a separate, joined thread, so it shows whether the lock is held against other
// threads.
bool lockableFromOtherThread(GenericLock& lock) {
    bool taken = false;
    std::thread([&] {
        taken = lock.tryLock();
        if (taken) lock.unlock();
    }).join();
    return taken;
}

std::vector<std::string>& reportedMisuses() {
    // The reporter lambda captures nothing, so it reaches the list through this function's static
    // vector.
    static std::vector<std::string> texts;
    return texts;
}

// Captures lock misuse reports for the duration of a test.
class MisuseCapture {
public:
    MisuseCapture() {
        reportedMisuses().clear();
        // The earlier reporter is saved so the destructor can put it back after the test.
        previous_ = orva::templates::platform::setLockMisuseReporter(
            [](const char* text) { reportedMisuses().emplace_back(text); });
    }
    ~MisuseCapture() { orva::templates::platform::setLockMisuseReporter(previous_); }

private:
    orva::templates::platform::LockMisuseReporter previous_;
};

TEST(CriticalSectionGuard, NestedEntryRaisesAndOuterGuardReleasesOnce) {
    CountingSection section;
    {
        CriticalSectionGuard outer(section);
        try {
            CriticalSectionGuard inner(section);
            FAIL() << "second entry on the holding thread was accepted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(),
                         "GenericLock object got lock but is already marked as locked");
        }
        EXPECT_TRUE(section.isHeld());
        EXPECT_FALSE(lockableFromOtherThread(section)) << "the first hold must stay in force";
    }
    // The inner entry reached the native lock, found the held mark and gave that hold back before
    // throwing. The outer guard then released once, which gives 2 locks and 2 unlocks.
    EXPECT_EQ(section.locks, 2);
    EXPECT_EQ(section.unlocks, 2);
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(lockableFromOtherThread(section));
}

TEST(CriticalSectionGuard, ReleasesOnReturnAndOnException) {
    CriticalSection section;
    auto byReturn = [&] {
        CriticalSectionGuard guard(section);
        return section.isHeld();
    };
    EXPECT_TRUE(byReturn());
    EXPECT_FALSE(section.isHeld());

    // The guard also releases during stack unwinding when an exception leaves the block.
    EXPECT_THROW(
        {
            CriticalSectionGuard guard(section);
            throw -2070;
        },
        int);
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(lockableFromOtherThread(section));
}

TEST(GenericLock, LeaveOnFreeLockRaisesAndReleasesNothing) {
    CountingSection section;
    try {
        section.leave();
        FAIL() << "leave on a free lock was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "GenericLock::leave() called with lock not held");
    }
    // The failed leave must not call the native unlock.
    EXPECT_EQ(section.unlocks, 0);
}

TEST(GenericLock, DestroyingHeldLockIsReportedNotThrown) {
    MisuseCapture capture;
    auto* section = new CriticalSection;
    section->enter();
    // A throw escaping a destructor would call std::terminate, so destroying a held lock is
    // reported once instead.
    EXPECT_NO_THROW(delete section);
    ASSERT_EQ(reportedMisuses().size(), 1u);
    EXPECT_EQ(reportedMisuses()[0], "GenericLock object destroyed with lock still held");
}

TEST(GenericLockGuard, DeletesItsLockAfterReleasingIt) {
    struct Observed : CriticalSection {
        explicit Observed(bool& deleted) : deleted_(deleted) {}
        // Records whether the lock was already free when the guard deleted it.
        ~Observed() override { deleted_ = !isHeld(); }
        bool& deleted_;
    };
    MisuseCapture capture;
    bool deletedFree = false;
    { GenericLockGuard guard(new Observed(deletedFree), true); }
    EXPECT_TRUE(deletedFree);
    EXPECT_TRUE(reportedMisuses().empty());
}

TEST(GenericLockGuard, ReleaseFailureInDestructorIsReported) {
    MisuseCapture capture;
    CriticalSection section;
    {
        CriticalSectionGuard guard(section);
        section.leave();  // released behind the guard's back
    }
    // The guard's own leave in its destructor fails and is reported, not thrown.
    ASSERT_EQ(reportedMisuses().size(), 1u);
    EXPECT_EQ(reportedMisuses()[0], "GenericLock::leave() called with lock not held");
}

TEST(CriticalSection, ExcludesOtherThreads) {
    CriticalSection section;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                CriticalSectionGuard guard(section);
                ++counter;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // With 8 threads of 2000 increments each, any lost update would show as a total below 16000.
    EXPECT_EQ(counter, 16000);
}

TEST(RecursiveMutex, HolderMayLockAgain) {
    RecursiveMutex mutex;
    int counter = 0;
    {
        RecursiveMutexGuard outer(mutex);
        RecursiveMutexGuard inner(mutex);
        ++counter;
    }
    // If the nested guards had left a hold behind, this thread would block and the join would
    // never return.
    std::thread([&] {
        RecursiveMutexGuard guard(mutex);
        ++counter;
    }).join();
    EXPECT_EQ(counter, 2);
}

TEST(ReadWriteLock, WaitingWriterHoldsBackNewReaders) {
    ReadWriteLock lock;
    px5::test::Countdown readersIn(3);
    px5::test::Permits releaseReaders;
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            ReadWriteLockGuard guard(lock, ReadWriteLockGuard::kRead);
            readersIn.countDown();
            releaseReaders.acquire();
        });
    }
    readersIn.wait();

    std::atomic<bool> writerIn{false};
    std::atomic<bool> fourthReaderIn{false};
    px5::test::Permits releaseWriter;
    std::thread writer([&] {
        ReadWriteLockGuard guard(lock, ReadWriteLockGuard::kWrite);
        writerIn = true;
        EXPECT_FALSE(fourthReaderIn.load()) << "a reader got in together with the writer";
        releaseWriter.acquire();
    });
    // Spins until the writer is queued, so the fourth reader arrives while a writer waits.
    while (lock.waitingWriterCount() == 0)
        std::this_thread::yield();

    std::thread fourthReader([&] {
        ReadWriteLockGuard guard(lock, ReadWriteLockGuard::kRead);
        fourthReaderIn = true;
        EXPECT_TRUE(writerIn.load()) << "the new reader passed the waiting writer";
    });
    // The pause lets a wrongly admitted writer or reader show itself before the checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(writerIn.load());
    EXPECT_FALSE(fourthReaderIn.load());

    // Three permits free the three first readers. The writer must then get in ahead of the waiting
    // fourth reader.
    releaseReaders.release(3);
    for (auto& reader : readers)
        reader.join();
    while (!writerIn.load())
        std::this_thread::yield();
    EXPECT_FALSE(fourthReaderIn.load());
    releaseWriter.release();
    writer.join();
    fourthReader.join();
    EXPECT_TRUE(fourthReaderIn.load());
}

TEST(ReadWriteLock, ReadersShareAndWritersExclude) {
    ReadWriteLock lock;
    px5::test::Countdown bothReading(2);
    auto reader = [&] {
        ReadWriteLockGuard guard(lock, ReadWriteLockGuard::kRead);
        bothReading.arriveAndWait();  // deadlocks unless two readers hold at once
    };
    std::thread first(reader);
    std::thread second(reader);
    first.join();
    second.join();

    long counter = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                ReadWriteLockGuard guard(lock, ReadWriteLockGuard::kWrite);
                ++counter;
            }
        });
    }
    for (auto& thread : writers)
        thread.join();
    EXPECT_EQ(counter, 4000);
}

TEST(SpinLock, OwnerPassesThroughAndOnlyOuterGuardReleases) {
    std::atomic<uint32_t> word{0};
    std::atomic<uint32_t> owner{0};
    const uint32_t self = orva::templates::platform::currentThreadId();
    {
        // The first guard sets the word to 1 and the owner cell to this thread's id.
        SpinLockVariableGuard outer(&word, &owner);
        EXPECT_TRUE(outer.held);
        {
            // The owner already holds the word, so the inner guard passes without taking it and
            // releases nothing on exit.
            SpinLockVariableGuard inner(&word, &owner);
            EXPECT_FALSE(inner.held);
        }
        EXPECT_EQ(word.load(), 1u);
        EXPECT_EQ(owner.load(), self);
    }
    EXPECT_EQ(word.load(), 0u);
    EXPECT_EQ(owner.load(), 0u);
}

TEST(SpinLock, ExcludesOtherThreadsWithAndWithoutOwnerCell) {
    for (bool withOwner : {false, true}) {
        std::atomic<uint32_t> word{0};
        std::atomic<uint32_t> owner{0};
        int counter = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 2000; ++i) {
                    // With a null owner cell, only the word guards entry. 6 threads of 2000
                    // increments each must total 12000.
                    SpinLockVariableGuard guard(&word, withOwner ? &owner : nullptr);
                    ++counter;
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
        EXPECT_EQ(counter, 12000) << "owner cell " << withOwner;
        EXPECT_EQ(word.load(), 0u);
    }
}

// Counts its constructions and initialisations; its hook asks for the
// instance again on the same thread, as the logging service's dispatcher may.
class CountedSingleton : public GuardedSingleton<CountedSingleton> {
public:
    static std::atomic<int> constructed;
    static std::atomic<int> initialized;
    static std::atomic<CountedSingleton*> seenDuringInitialize;

private:
    // The base creates the object through this private constructor, so it needs friend access.
    friend struct GuardedSingleton<CountedSingleton>;
    CountedSingleton() { ++constructed; }
    void initialize() override {
        // instance() is called again on the initialising thread and must return the object being
        // set up.
        seenDuringInitialize = instance();
        // The sleep widens the window in which other threads call instance() during
        // initialisation.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++initialized;
    }
};
std::atomic<int> CountedSingleton::constructed{0};
std::atomic<int> CountedSingleton::initialized{0};
std::atomic<CountedSingleton*> CountedSingleton::seenDuringInitialize{nullptr};

TEST(GuardedSingleton, CreatedAndInitialisedOnceUnderContention) {
    constexpr int kThreads = 16;
    px5::test::Countdown start(kThreads);
    std::vector<CountedSingleton*> seen(kThreads, nullptr);
    std::vector<int> initializedWhenSeen(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // All 16 threads wait at the countdown and then call instance() together.
            start.arriveAndWait();
            seen[t] = CountedSingleton::instance();
            // Reading the count right after instance() returns shows whether the call waited until
            // initialize had finished.
            initializedWhenSeen[t] = CountedSingleton::initialized.load();
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(CountedSingleton::constructed.load(), 1);
    EXPECT_EQ(CountedSingleton::initialized.load(), 1);
    EXPECT_EQ(CountedSingleton::seenDuringInitialize.load(), seen[0]);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(seen[t], seen[0]);
        EXPECT_EQ(initializedWhenSeen[t], 1) << "returned before the hook finished";
    }
}

}  // namespace
