#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/LargeVector.h"
#include "warehouse/engine/ColumnRanking.h"
#include "warehouse/engine/EngineContext.h"

// The threads that share a large column's ranking: what is large, how many help, and the two ways the work
// is shared (runs handed to whichever thread is free, and slices, one to a thread), also to give the fresh
// blocks of the ranking and of the mart's lines their memory. Only the thread that ranks lets messages
// run, at the host's pace, also while it waits for the others, which never touch the host. For
// ColumnRanking.cpp, and MartLines.cpp for its lines.
namespace warehouse {

// Columns of at least so many values are sorted and ranked by several threads; those of fewer, such as
// a book's words, are not worth the threads' room and start.
inline constexpr size_t SharedColumn = size_t{1} << 18;

// Runs of at least so many entries go to whichever worker is free.
inline constexpr size_t SharedRun = size_t{1} << 16;

// Helper threads beside the one that ranks, fewer where the machine has fewer processors.
inline constexpr unsigned MostHelpers = 7;

// How long the thread that ranks waits for the helpers before it lets messages run, which really happens
// at the host's pace.
inline constexpr std::chrono::milliseconds WaitBetweenAsks{1};

// The helper threads that this machine's processors leave room for.
inline unsigned HelpersHere() {
    return std::min(MostHelpers, std::max(std::thread::hardware_concurrency(), 2U) - 1);
}

// Calls `visit` with each of `count` slices of some work, each on a thread of its own: the calling thread
// takes the first, which alone lets messages run, and lets them run while it waits for the others.
template <typename Visit>
void InSlices(const EngineContext& context, size_t count, const Visit& visit) {
    std::atomic<size_t> done{0};
    std::vector<std::jthread> helpers;
    for (size_t slice = 1; slice < count; ++slice) {
        helpers.emplace_back([&, slice] {
            visit(slice, false);
            done.fetch_add(1);
        });
    }
    visit(0, true);
    while (done.load() + 1 < count) {
        std::this_thread::sleep_for(WaitBetweenAsks);
        context.RunMessages();
    }
}

// Has the system give a fresh block of so many bytes its memory in slices, one to a thread, where the
// first write on one thread would wait for each page in turn: on some systems that costs more than all
// that is then written. A slice ends where a large page does and holds one at least, and a block of fewer
// than two is left to its first write.
inline void PopulateInSlices(const EngineContext& context, void* block, size_t bytes) {
    const size_t count = std::min<size_t>(HelpersHere() + 1, bytes / platform::LargePage);
    if (count < 2)
        return;
    // Where each slice begins, from the block's start: the first at the start, the others where a large
    // page does, since the number of slices leaves one at least to each.
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const auto boundary = [&](size_t slice) {
        if (slice == 0)
            return size_t{0};
        if (slice == count)
            return bytes;
        return static_cast<size_t>(
            (begin + bytes * slice / count) / platform::LargePage * platform::LargePage - begin);
    };
    InSlices(context, count, [&](size_t slice, bool /*letsMessagesRun*/) {
        platform::PopulateLargePages(static_cast<char*>(block) + boundary(slice),
                                     boundary(slice + 1) - boundary(slice));
    });
}

// The threads that sort the runs handed to them: helpers, and the thread that ranks, which alone lets
// messages run, as it does while it waits for the helpers. Each run is sorted by one of them, and the runs
// do not overlap. Only the entries of its run and their marks of repeats are written by a thread; the
// table and the lines are only read while the entries are sorted.
class ColumnRanking::Workers {
public:
    // The ranking hands its long runs to them for as long as they live.
    Workers(ColumnRanking& ranking, unsigned helpers) : mRanking(ranking) {
        mRanking.mWorkers = this;
        for (unsigned helper = 0; helper < helpers; ++helper)
            mHelpers.emplace_back([this] { Help(); });
    }

    // The helpers end the runs they are sorting, and leave the others: so a ranking that is not to finish
    // ends within a run.
    ~Workers() {
        {
            const std::lock_guard lock(mMutex);
            mEnding = true;
        }
        mChanged.notify_all();
        for (std::jthread& helper : mHelpers)
            helper.join();
        mRanking.mWorkers = nullptr;
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Add(const Task& task) {
        {
            const std::lock_guard lock(mMutex);
            mTasks.push_back(task);
        }
        mChanged.notify_one();
    }

    // Sorts runs on the thread that ranks until none is left, letting messages run while helpers sort.
    void Run(Worker& worker) {
        std::unique_lock lock(mMutex);
        while (true) {
            if (!mTasks.empty()) {
                RunNext(lock, worker);
            } else if (mBusy == 0) {
                return;
            } else {
                mChanged.wait_for(lock, WaitBetweenAsks);
                lock.unlock();
                mRanking.mContext.RunMessages();
                lock.lock();
            }
        }
    }

private:
    void Help() {
        Worker worker;
        std::unique_lock lock(mMutex);
        while (true) {
            mChanged.wait(lock, [&] { return mEnding || !mTasks.empty(); });
            if (mEnding)
                return;
            RunNext(lock, worker);
        }
    }

    void RunNext(std::unique_lock<std::mutex>& lock, Worker& worker) {
        const Task task = mTasks.back();
        mTasks.pop_back();
        ++mBusy;
        lock.unlock();
        mRanking.Sort(worker, task.Run, task.Depth, task.Byte);
        mRanking.SortPutOff(worker);
        lock.lock();
        --mBusy;
        mChanged.notify_all();
    }

    ColumnRanking& mRanking;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<Task> mTasks;
    size_t mBusy = 0; // runs being sorted
    bool mEnding = false;
    std::vector<std::jthread> mHelpers;
};

} // namespace warehouse
