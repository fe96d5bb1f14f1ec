#pragma once

// Base of the per-camera report searchers: the search thread, the interrupt
// flag, the result lock, the camera searched and the observers the states
// are posted to.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "KPX/Mutex.h"
// ReportQueryCondition stores device times: clang checks its non-dependent
// calls where it is defined, so their record must be complete here.
#include "NuvexSDK/StatisticsQuery.h"
#include "logical/Entity/ObserverableWrap.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"

namespace corvane {
class ICamera;
}

namespace Featrix {
class BasicCapability;
class VcaAbility;
}  // namespace Featrix

namespace Corvane {

// The logger of the report searchers.
inline constexpr char kReportSearchLogger[] = "[DLQ]";

// Records a search failure as the client's last error (module 0 client,
// module 1 device SDK).
void SetSearchError(int module, int code);

// What every report search is asked for: a camera and a period.
struct SearchRequestParam
{
    const corvane::ICamera* pCamera = nullptr;
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
};

// Where the search thread asks: the camera's own login and channel, and the
// storage server that records it (-1 when none), for the requested period.
struct SearchTargetParam
{
    int iUserID = -1;
    int iChannel = -1;
    int iStorageUserID = -1;
    unsigned int nStorageChannel = static_cast<unsigned int>(-1);
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
};

// The statistics query of a report search on one channel: the target's
// period and the report type (heat map, people counting).
template <class Condition>
Condition ReportQueryCondition(unsigned int channel, const SearchTargetParam& target, int reportType)
{
    Condition cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = channel;
    cond.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(target.tBegin));
    cond.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(target.tEnd));
    cond.byReportType = static_cast<std::uint8_t>(reportType);
    return cond;
}

// Search thread: the camera's basic and analysis capabilities; false, with
// the device SDK's error of the last read set, when neither could be read.
bool ReadReportCapabilities(const SearchTargetParam& target, Featrix::BasicCapability& basic,
                            Featrix::VcaAbility& vca);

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
    // Forgets the camera and the result and interrupts the search running.
    void DisableParams();
    // Where the camera's storage server holds it; see StorageServerLookup.
    bool GetStorageServerInfo(int& userID, unsigned int& channel, const corvane::ICamera* camera) const;
    bool IsSupportAddInfo(int userID, unsigned int channel) const;

    void SetPendingTaskWaitMs(int milliseconds) { m_iPendingTaskWaitMs = milliseconds; }

    // The number of the latest search start; the states of that search carry it.
    unsigned int GetSearchNo() const { return m_nSearchNo; }

protected:
    // Posts a state stamped with the number of the search it belongs to.
    void AddToNotifyQueue(const CIntelligentSearchObserver::Param& param);
    void ReportState(const corvane::CameraStruct& camera, int state, int module = 0, int code = 0);
    // Interrupts and joins the previous search, then runs body on a new thread.
    void RunSearchThread(std::function<void()> body);
    // Interrupts and joins the search running, if any, clears the interrupt
    // and numbers the next search, so states still queued for this one go stale.
    void StopSearchThread();
    bool IsInterrupted() const { return m_bInterrupt; }

    // GUI thread: ends the previous search and forgets its result, checks the
    // request (an empty period only when allowed), takes its camera and fills
    // target with where it can be asked. False, with the last error set, for
    // a bad request or an offline camera no storage server records; the
    // storage lookup hands its storage switch to storageFlag (heat map).
    bool PrepareSearch(const SearchRequestParam& request, bool allowEmptyPeriod, SearchTargetParam& target,
                       bool* storageFlag = nullptr);
    // Search thread: posts started, runs search without the result lock (the
    // GUI thread never waits on a device), then under it posts interrupted,
    // or calls keep and posts succeeded, or posts failed with the code the
    // failing step set on this thread. A step that runs out of memory fails
    // the search (device SDK, NVX_ERR_BUFFER_TOO_SMALL), logged.
    void RunSearchSteps(const std::function<bool()>& search, const std::function<void()>& keep);
    // Opens a remote-config query; -1, with the last error set, when there is
    // no login or the device refuses.
    int OpenRemoteQuery(int userID, std::uint32_t command, const void* condition, std::uint32_t size);
    // True once the search is interrupted; the query is then closed through
    // close and the error is the interrupt's.
    bool EndIfInterrupted(int handle, const std::function<void(int)>& close);
    // Pulls the fixed-size records of an open statistics query, each zeroed
    // with its size field set before the read, and hands each to keep, until
    // the device has no more (true) or fails (false, its status as the error
    // and failureLog, a format of the status, logged). keep returns false to
    // take no more: the query then ends as finished. The query is stopped
    // however it ends.
    bool PullRecords(int handle, std::uint32_t recordSize, const std::function<bool(const std::uint8_t*)>& keep,
                     const char* failureLog);

    bool m_bEnable = false;
    // A people-counting searcher's failures show over that report's page.
    bool m_bCounting = false;
    mutable KPX_Mutex m_mutexResult;
    std::vector<int> m_vecData;
    const corvane::ICamera* m_pCamera = nullptr;
    // Read by the search thread under the result lock.
    corvane::CameraStruct m_struCamera;

private:
    // Written by the GUI thread, polled by the search thread between device calls.
    std::atomic<bool> m_bInterrupt{false};
    // Changed on the GUI thread only while no search thread runs.
    std::atomic<unsigned int> m_nSearchNo{0};
    std::thread m_threadSearch;
    int m_iPendingTaskWaitMs = kDefaultPendingTaskWaitMs;
};

}  // namespace Corvane
