/*
 * Holds a pool with one worker thread to two promises: Join lets running work finish and later
 * work is dropped, and queued work runs in order of arrival. Promises fix the timing instead of
 * sleeps.
 */
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{

TEST(WorkerPool, JoinWaitsForRunningWorkAndLaterWorkRunsNowhere)
{
    WorkerPool pool(1);
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> finished = 0;
    pool.Run(
        [&]
        {
            started.set_value();
            released.wait();
            ++finished;
        });
    // Without this wait, Join could begin before the worker has picked up the work.
    started.get_future().wait();

    std::thread joiner([&] { pool.Join(); });
    release.set_value();
    joiner.join();
    pool.Run([&] { finished += 100; });

    EXPECT_EQ(finished, 1);
}

TEST(WorkerPool, RunsQueuedWorkOnItsThreadsInOrderOfArrival)
{
    WorkerPool pool(1);
    std::vector<int> order;
    std::promise<void> done;
    for (int i = 0; i < 5; ++i)
        pool.Run([&order, i] { order.push_back(i); });
    pool.Run([&] { done.set_value(); });
    // The last queued item sets this, so the worker has stopped writing to order before it is
    // read.
    done.get_future().wait();

    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
