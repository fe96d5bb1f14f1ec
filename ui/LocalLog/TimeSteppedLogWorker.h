#pragma once

// The worker of a device log searched by time steps: what the recorder, the
// alarm-host and the matrix log searches share.

#include <atomic>
#include <memory>
#include <vector>

#include <QMutex>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

class ILogRecordSource;

// Searches one device's log for a time range with RunTimeSteppedSearch: the
// login and the range are set while no search runs, and a run without them
// is refused. The derived worker sets them in its SetQueryInfo, under
// QueryMutex() with its own settings, and gives the sources of a run.
class CTimeSteppedLogWorker : public CLogSearchWorker
{
    Q_OBJECT

public:
    ~CTimeSteppedLogWorker() override;

    // How long to wait before asking a device that is still searching again.
    void SetPollInterval(int milliseconds);

protected:
    using Sources = std::vector<std::unique_ptr<ILogRecordSource>>;

    // kind names the device kind in the search's log lines.
    CTimeSteppedLogWorker(const char* kind, QObject* parent);

    // Guards what SetQueryInfo sets against the run that reads it.
    QMutex& QueryMutex() { return m_queryMutex; }
    // With QueryMutex() held; the times are copied.
    void SetRange(int loginHandle, const NVX_TIME* begin, const NVX_TIME* end);

    void run() override;

private:
    // The sources a run reads one after the other, made with QueryMutex()
    // held, so that they take the settings of the query.
    virtual Sources MakeSources(int loginHandle) = 0;

    const char* const m_kind;
    QMutex m_queryMutex;
    int m_nLoginHandle = -1;
    bool m_bTimesSet = false;
    NVX_TIME m_struBegin{};
    NVX_TIME m_struEnd{};
    std::atomic<int> m_nPollIntervalMs{5};
};

}  // namespace Corvane
