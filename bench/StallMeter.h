#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include <QObject>
#include <QTimer>

namespace corvane_bench {

// The longest the GUI thread went between two ticks of a zero timer: how long
// the operator would have waited for the window to answer.
class CStallMeter
{
public:
    using Clock = std::chrono::steady_clock;

    CStallMeter()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }

    void Start()
    {
        m_last = Clock::now();
        m_timer.start();
    }
    void Stop() { m_timer.stop(); }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(m_longest).count(); }

private:
    QTimer m_timer;
    Clock::time_point m_last;
    Clock::duration m_longest{};
};

// A picture page's counters: its time a page and the longest stall of the GUI
// thread beside their common goal, 50 ms each.
inline void CountPageGoal(benchmark::State& state, double pageMs, double longestStallMs)
{
    constexpr double kGoalMs = 50;
    state.counters["page_ms"] = pageMs;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["of_goal"] = pageMs / kGoalMs;
    state.counters["longest_gui_stall_ms"] = longestStallMs;
}

// Pages turned as the state iterates, each timed from the turn to the page
// shown, the GUI thread's longest stall meanwhile, and after each what the
// page is set beside measured alone; all over the pages turned.
struct PageTurns
{
    int pages = 0;
    double pageMs = 0;
    double besideMs = 0;
    double longestStallMs = 0;
};

// turn() is false when the page did not come, which ends the run with an error.
inline PageTurns TurnPages(benchmark::State& state, const std::function<bool()>& turn,
                           const std::function<double()>& beside)
{
    using Clock = std::chrono::steady_clock;
    PageTurns turns;
    CStallMeter stalls;
    for (auto _ : state) {
        stalls.Start();
        const Clock::time_point begin = Clock::now();
        if (!turn()) {
            state.SkipWithError(("page change " + std::to_string(turns.pages + 1) + " did not come").c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        stalls.Stop();
        state.SetIterationTime(ms / 1000.0);
        turns.pageMs += ms;
        turns.besideMs += beside();
        ++turns.pages;
    }
    turns.longestStallMs = stalls.LongestMs();
    return turns;
}

}  // namespace corvane_bench
