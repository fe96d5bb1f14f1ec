#pragma once

#include <atomic>

#include <QMutex>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/LogSearchWorker.h"

class QTextCodec;

namespace Corvane {

// Fetches the log of one recorder or camera for a time range and turns each
// record into a device-log row: first the device's main log (pass A), then
// the entries it keeps apart (pass B), at most 100,000 rows in all, in time
// order and each record once.
class CRemoteLogSearchThread : public CLogSearchWorker
{
    Q_OBJECT

public:
    CRemoteLogSearchThread();
    ~CRemoteLogSearchThread() override;

    // Set while no search runs. The codec (not owned, may be null for the
    // toolkit's default) decodes the device's texts; the times are copied.
    void SetQueryInfo(int loginHandle, QTextCodec* codec, NVX_TIME* begin, NVX_TIME* end);
    // The device's first IP channel; 0 and the all-ones value mean 33.
    void SetStartDChanNo(unsigned int channel);
    // How long to wait before asking a device that is still searching again.
    void SetPollInterval(int milliseconds);

protected:
    void run() override;

private:
    QMutex m_queryMutex;
    int m_nLoginHandle = -1;
    QTextCodec* m_pCodec = nullptr;
    bool m_bTimesSet = false;
    NVX_TIME m_struBegin{};
    NVX_TIME m_struEnd{};
    std::atomic<unsigned int> m_nStartDChanNo{~0u};
    std::atomic<int> m_nPollIntervalMs{5};
};

}  // namespace Corvane
