#pragma once

#include <atomic>

#include <QMutex>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

// Fetches the log of one matrix (video platform) for a time range and turns
// each record into a device-log row, at most 100,000 rows, in time order and
// each record once. The platform's texts are decoded with the toolkit's
// default codec.
class CMatrixLogSearchThread : public CLogSearchWorker
{
    Q_OBJECT

public:
    explicit CMatrixLogSearchThread(QObject* parent = nullptr);
    ~CMatrixLogSearchThread() override;

    // Set while no search runs; the condition and the times are copied, a
    // null condition narrows nothing.
    void SetQueryInfo(int loginHandle, tagVEDIOPLATLOG* query, NVX_TIME* begin, NVX_TIME* end);
    // How long to wait before asking a platform that is still searching again.
    void SetPollInterval(int milliseconds);

protected:
    void run() override;

private:
    QMutex m_queryMutex;
    int m_nLoginHandle = -1;
    bool m_bHasCondition = false;
    tagVEDIOPLATLOG m_struCondition{};
    bool m_bTimesSet = false;
    NVX_TIME m_struBegin{};
    NVX_TIME m_struEnd{};
    std::atomic<int> m_nPollIntervalMs{5};
};

}  // namespace Corvane
