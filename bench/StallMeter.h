#pragma once

#include <algorithm>
#include <chrono>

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

}  // namespace corvane_bench
