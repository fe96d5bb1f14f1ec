#pragma once

// Base of the per-camera report controllers: turns the states its searcher
// reports on the notify loop into signals on the controller's own thread.

#include <atomic>

#include <QObject>
#include <QString>

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"
#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

namespace Corvane {

class CIntelligentSearchData;

class CAbstractSearchIntelligentController : public QObject, public CIntelligentSearchObserver
{
    Q_OBJECT

public:
    explicit CAbstractSearchIntelligentController(QObject* parent);
    ~CAbstractSearchIntelligentController() override;

    virtual void Interrupt() = 0;
    virtual void ClearData() = 0;
    virtual void Clear() = 0;
    virtual QString GetSearchFailedUiInfo() const = 0;
    // Notify loop thread: only forwards the state to the controller's thread.
    void UpdateSearchState(const CIntelligentSearchObserver::Param& param) override;

    bool IsSearching() const { return m_bSearching; }

signals:
    void SignalSearchStart(uint idCamera);
    void SignalSearchFailed(uint idCamera);
    void SignalSearchSucc(uint idCamera);
    void SignalSearchInterrupt(uint idCamera);
    void SignalSearchComplete(uint idCamera);
    void SignalSearchDataEvent(const CSearchIntelligentEvent& eventSearch);

protected:
    // Registers with the controller's one searcher, whose latest search is the
    // only one whose states are handled; states of a replaced search are dropped.
    void Observe(CIntelligentSearchData& searcher);
    // Unregisters, waiting for a notification still running; before the searcher goes.
    void StopObserving();

    // A start the searcher refused at once: the error box with the last
    // error's text, then start, failed and complete for the camera.
    void ReportRefusedStart(const corvane::CameraStruct& camera);

    // Set on the controller's thread, polled by the search managers' workers.
    std::atomic<bool> m_bSearching{false};

private slots:
    void OnSearchDataEvent(const CSearchIntelligentEvent& eventSearch);

private:
    void ShowSearchFailed(const CSearchIntelligentEvent& eventSearch);

    CIntelligentSearchData* m_pObserved = nullptr;
};

}  // namespace Corvane
