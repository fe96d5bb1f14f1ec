#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "Dataloom/FerrantDeviceEvent.h"
#include "logical/Common/NoticeQueue.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceObserver.h"
#include "ui/LocalLog/LogSearchObject.h"

namespace corvane {
class IAbstractFerrantDevice;
}

namespace Corvane {

// The log search of an intrusion-alarm panel: the panel itself answers, on
// its plug-in's thread, in one or more log reports; each report's records in
// the time range become rows (column 0 the time, column 7 the description)
// and end with SignalOver(false), after SignalSearchError() while the search
// has found nothing. The object stays registered with the panel from
// StartSearchLog until StopSearchLog, the next start or its destruction.
class CFerrantSearchObject : public CLogSearchObject, public corvane::IAbstractFerrantDeviceObserver
{
    Q_OBJECT

public:
    // A log report longer than this is dropped (logged): room for the page's
    // 100,000 rows at some 160 bytes a record.
    static constexpr std::size_t kMaxLogReportBytes = 16 * 1024 * 1024;
    // Rows one search keeps at most; a report past them ends with SignalOver(true).
    static constexpr int kMaxRows = 100000;

    explicit CFerrantSearchObject(QObject* parent);
    ~CFerrantSearchObject() override;

    // False for a null device, and (after SignalSearchError()) when the panel
    // refuses the search. A panel not logged in is logged in first while a
    // wait dialog shows; the search is asked for whether or not it logs in.
    bool StartSearchLog(corvane::IAbstractFerrantDevice* device, long begin, long end);
    // Asks the device up to `tries` times, `interval` apart, whether it is
    // logged in; true once it is. Runs on a pool thread during the wait.
    bool LoginDevice();
    // How LoginDevice waits: by default 31 questions one second apart.
    void SetLoginWait(int tries, std::chrono::milliseconds interval);

    void StopSearchLog() override;
    void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items) override;

    void UpdateFerrantDeviceState(const corvane::IAbstractFerrantDeviceObserver::Param& param) override;

private:
    void OnFerrantDeviceEvent(const Dataloom::CFerrantDeviceEvent& struParam);
    // Unregisters from the device, drops its reports still queued here and
    // deletes the rows nobody took.
    void Release();

    corvane::IAbstractFerrantDevice* m_pDevice = nullptr;
    // Rows found and not yet handed over; they belong to the object.
    QList<CorvaGUIToolkit::CTreeViewItem*> m_lstRows;
    // Rows the current search found, handed over or not.
    int m_nFound = 0;
    std::int64_t m_nBeginTime = 0;
    std::int64_t m_nEndTime = 0;
    int m_nLoginTries = 31;
    std::chrono::milliseconds m_loginInterval{1000};
    corvane::CNoticeQueue<Dataloom::CFerrantDeviceEvent> m_notices{
        [this](const Dataloom::CFerrantDeviceEvent& struParam) { OnFerrantDeviceEvent(struParam); }};
};

}  // namespace Corvane
