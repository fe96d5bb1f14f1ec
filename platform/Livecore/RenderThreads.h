#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Inside the live-view library only: the threads the render loops run on. A
// loop started takes a thread whose earlier loop has ended, so a view of many
// windows opened again starts no thread and paints its first frames with the
// fonts and memory that thread set up before. Threads are made by the pool's
// own threads, not by the caller of Run (the GUI thread opening a view): a
// thread that takes a loop first starts as many threads as loops wait, and
// one spare, less those idle or on their way. Only a loop that finds no
// thread at all, idle or on its way, makes one in Run. A thread idle for a
// minute ends.
namespace Livecore {

class CRenderThreads
{
public:
    // The pool lives as long as the process, so that its idle threads never
    // outlive it.
    static CRenderThreads& Instance();

    CRenderThreads(const CRenderThreads&) = delete;
    CRenderThreads& operator=(const CRenderThreads&) = delete;

    // Runs the loop on a thread of the pool; returns at once.
    void Run(std::function<void()> loop);

private:
    CRenderThreads() = default;

    // Body of every thread: loops until it stays idle too long.
    void Serve();
    // How many threads to start, counted as on their way; callers hold
    // m_mutex and start them with StartThreads once they gave it up.
    int ThreadsToStartNTS(int wanted);
    void StartThreads(int count);

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<std::function<void()>> m_queue;
    int m_nIdle = 0;
    int m_nComing = 0;
};

}  // namespace Livecore
