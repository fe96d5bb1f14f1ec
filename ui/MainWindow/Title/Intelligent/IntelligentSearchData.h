#pragma once

// Base of the per-camera report searchers: the search thread, the interrupt
// flag, the result lock and the observers the states are posted to.

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "KPX/Mutex.h"
#include "logical/Entity/ObserverableWrap.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"

namespace Corvane {

// The logger of the report searchers.
inline constexpr char kReportSearchLogger[] = "[DLQ]";

// Records a search failure as the client's last error (module 0 client,
// module 1 device SDK).
void SetSearchError(int module, int code);

class CIntelligentSearchData : public corvane::CObserverableWrap<CIntelligentSearchData, CIntelligentSearchObserver>
{
public:
    // How long destruction waits at most for state tasks still queued on the
    // notify loop; a stopped loop would otherwise keep it waiting for ever.
    static constexpr int kDefaultPendingTaskWaitMs = 2000;

    CIntelligentSearchData();
    // The owner interrupts the search first; the thread is joined here.
    virtual ~CIntelligentSearchData();

    virtual void ClearData() = 0;

    void InterruptSearch() { m_bInterrupt = true; }
    void ResetInterrupt() { m_bInterrupt = false; }
    bool IsEnable() const { return m_bEnable; }
    bool GetData(std::vector<int>& out) const;

    void SetPendingTaskWaitMs(int milliseconds) { m_iPendingTaskWaitMs = milliseconds; }

    // The number of the latest search start; the states of that search carry it.
    unsigned int GetSearchNo() const { return m_nSearchNo; }

protected:
    // Posts a state stamped with the number of the search it belongs to.
    void AddToNotifyQueue(const CIntelligentSearchObserver::Param& param);
    // Interrupts and joins the previous search, then runs body on a new thread.
    void RunSearchThread(std::function<void()> body);
    // Interrupts and joins the search running, if any, clears the interrupt
    // and numbers the next search, so states still queued for this one go stale.
    void StopSearchThread();
    bool IsInterrupted() const { return m_bInterrupt; }

    bool m_bEnable = false;
    mutable KPX_Mutex m_mutexResult;
    std::vector<int> m_vecData;

private:
    // Written by the GUI thread, polled by the search thread between device calls.
    std::atomic<bool> m_bInterrupt{false};
    // Changed on the GUI thread only while no search thread runs.
    std::atomic<unsigned int> m_nSearchNo{0};
    std::thread m_threadSearch;
    int m_iPendingTaskWaitMs = kDefaultPendingTaskWaitMs;
};

}  // namespace Corvane
