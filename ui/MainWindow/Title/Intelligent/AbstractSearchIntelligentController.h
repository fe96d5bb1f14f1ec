#pragma once

// Base of the per-camera report controllers: turns the states its searcher
// reports on the notify loop into signals on the controller's own thread.

#include <QObject>
#include <QString>

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"
#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

namespace Corvane {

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
    bool m_bSearching = false;

private slots:
    void OnSearchDataEvent(const CSearchIntelligentEvent& eventSearch);

private:
    void ShowSearchFailed(const CSearchIntelligentEvent& eventSearch);
};

}  // namespace Corvane
