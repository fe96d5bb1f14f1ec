#pragma once

#include <atomic>

#include <QMutex>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

// Fetches the log of one alarm host for a time range and turns each record
// into a device-log row, at most 100,000 rows, in time order and each record
// once. The host's texts are decoded with the toolkit's default codec.
class CAlarmHostRemoteLogSearchThread : public CLogSearchWorker
{
    Q_OBJECT

public:
    CAlarmHostRemoteLogSearchThread();
    ~CAlarmHostRemoteLogSearchThread() override;

    // Set while no search runs; the times are copied.
    void SetQueryInfo(int loginHandle, NVX_TIME* begin, NVX_TIME* end);
    // How long to wait before asking a host that is still searching again.
    void SetPollInterval(int milliseconds);

protected:
    void run() override;

private:
    QMutex m_queryMutex;
    int m_nLoginHandle = -1;
    bool m_bTimesSet = false;
    NVX_TIME m_struBegin{};
    NVX_TIME m_struEnd{};
    std::atomic<int> m_nPollIntervalMs{5};
};

}  // namespace Corvane
