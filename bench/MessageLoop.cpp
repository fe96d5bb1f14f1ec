// Throughput of the message loop: tasks posted and run per second, with one
// and with four posting threads.
#include <atomic>
#include <future>

#include <benchmark/benchmark.h>

#include "libFoundry/MessageLoopWorkThread.h"

namespace {

class CountTask : public Foundry::CTask
{
public:
    explicit CountTask(std::atomic<std::int64_t>& runs) : m_runs(runs) {}
    void Exec() override { m_runs.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t>& m_runs;
};

class DoneTask : public Foundry::CTask
{
public:
    explicit DoneTask(std::promise<void>& done) : m_done(done) {}
    void Exec() override { m_done.set_value(); }

private:
    std::promise<void>& m_done;
};

Foundry::CMessageLoopWorkThread* g_loop = nullptr;
std::atomic<std::int64_t> g_runs{0};

void SetUp(const benchmark::State&)
{
    g_loop = new Foundry::CMessageLoopWorkThread("Bench");
    g_loop->Start();
}

void TearDown(const benchmark::State&)
{
    g_loop->Stop();
    delete g_loop;
    g_loop = nullptr;
}

// Each iteration posts a batch of tasks and waits until the loop has run
// them, so the rate counts tasks both posted and run.
void BM_PostAndRun(benchmark::State& state)
{
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            g_loop->PostTask(std::make_unique<CountTask>(g_runs));
        std::promise<void> done;
        g_loop->PostTask(std::make_unique<DoneTask>(done));
        done.get_future().wait();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK(BM_PostAndRun)->Setup(SetUp)->Teardown(TearDown)->Threads(1)->UseRealTime();
BENCHMARK(BM_PostAndRun)->Setup(SetUp)->Teardown(TearDown)->Threads(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
