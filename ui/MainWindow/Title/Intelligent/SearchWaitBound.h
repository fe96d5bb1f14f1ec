#pragma once

// The cancel flag and time limit of a wait for device searches, which the
// report and picture searches share: a wait polls the searches, and the
// operator's Cancel or the limit running out interrupts them. Any thread.

#include <atomic>
#include <chrono>
#include <functional>

namespace Corvane {

class CSearchWaitBound
{
public:
    // logger and what (the search, "report search") name the log line
    // written when the limit runs out; onCancel runs on every Cancel.
    CSearchWaitBound(const char* logger, const char* what, std::function<void()> onCancel = {});

    // Lowers the flag; the limit counts from now.
    void Start(std::chrono::milliseconds limit);
    // Raises the flag.
    void Cancel();
    void Lower();
    // The flag; the limit running out raises it and logs so once.
    bool IsCancelled();

    // Waits while search (IsSearching, Interrupt) searches, calling poll
    // between looks; cancelled, it interrupts the search once and returns.
    // poll returns false when the wait must end at once.
    template <class Search, class Poll>
    void WaitWhileSearching(Search& search, Poll poll)
    {
        while (search.IsSearching()) {
            if (IsCancelled()) {
                search.Interrupt();
                return;
            }
            if (!poll())
                return;
        }
    }

private:
    const char* const m_szLogger;
    const char* const m_szWhat;
    const std::function<void()> m_onCancel;
    std::atomic<bool> m_bCancel{false};
    std::atomic<std::chrono::steady_clock::rep> m_deadline{0};
    std::atomic<std::chrono::milliseconds::rep> m_limit{0};
};

}  // namespace Corvane
