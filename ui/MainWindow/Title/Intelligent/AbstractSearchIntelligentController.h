#pragma once

// Base of the per-camera report controllers: remembers what its searcher
// searches and turns the states the searcher reports on the notify loop into
// signals on the controller's own thread.

#include <atomic>
#include <cstdint>

#include <QObject>
#include <QString>

#include "logical/Common/NoticeQueue.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"
#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

class CIntelligentSearchData;

class CAbstractSearchIntelligentController : public QObject, public CIntelligentSearchObserver
{
    Q_OBJECT

public:
    explicit CAbstractSearchIntelligentController(QObject* parent);
    ~CAbstractSearchIntelligentController() override;

    // Interrupt and ClearData act on the searcher observed; Clear does both
    // and forgets the camera and period.
    virtual void Interrupt();
    virtual void ClearData();
    virtual void Clear();
    virtual QString GetSearchFailedUiInfo() const = 0;
    // Notify loop thread: only forwards the state to the controller's thread.
    void UpdateSearchState(const CIntelligentSearchObserver::Param& param) override;

    bool IsSearching() const { return m_bSearching; }
    const corvane::ICamera* GetCamera() const { return m_pCamera; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int64_t GetBeginTime() const { return m_tBegin; }
    std::int64_t GetEndTime() const { return m_tEnd; }

signals:
    void SignalSearchStart(uint idCamera);
    void SignalSearchFailed(uint idCamera);
    void SignalSearchSucc(uint idCamera);
    void SignalSearchInterrupt(uint idCamera);
    void SignalSearchComplete(uint idCamera);

protected:
    // Registers with the controller's one searcher, whose latest search is the
    // only one whose states are handled; states of a replaced search are dropped.
    void Observe(CIntelligentSearchData& searcher);
    // Unregisters, waiting for a notification still running; before the searcher goes.
    void StopObserving();
    // Interrupts the searcher, drops its result and stops observing it; the
    // owner's destructor calls it before the searcher goes.
    void ReleaseSearcher();

    // GUI thread: false for no camera; else forgets the last search and
    // remembers this one's camera and period.
    bool BeginSearch(const corvane::ICamera* camera, std::int64_t tBegin, std::int64_t tEnd);
    // The searcher's answer to the start becomes the searching flag; a
    // refused start is reported at once.
    bool SearchStarted(bool started);

    // A start the searcher refused at once: the error box with the last
    // error's text (none without a client controller), then start, failed
    // and complete for the camera.
    void ReportRefusedStart(const corvane::CameraStruct& camera);

    // Set on the controller's thread, polled by the search managers' workers.
    std::atomic<bool> m_bSearching{false};
    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
    std::int64_t m_tBegin = -1;
    std::int64_t m_tEnd = -1;

private:
    void OnSearchDataEvent(const CSearchIntelligentEvent& eventSearch);
    // The error box of a failed search; none without a client controller.
    void ShowSearchFailed(const CSearchIntelligentEvent& eventSearch);

    CIntelligentSearchData* m_pObserved = nullptr;
    corvane::CNoticeQueue<CSearchIntelligentEvent> m_notices{
        [this](const CSearchIntelligentEvent& eventSearch) { OnSearchDataEvent(eventSearch); }};
};

}  // namespace Corvane
