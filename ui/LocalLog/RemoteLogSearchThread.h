#pragma once

#include <atomic>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/TimeSteppedLogWorker.h"

class QTextCodec;

namespace Corvane {

// Fetches the log of one recorder or camera for a time range and turns each
// record into a device-log row: first the device's main log (pass A), then
// the entries it keeps apart (pass B), at most 100,000 rows in all, in time
// order and each record once.
class CRemoteLogSearchThread : public CTimeSteppedLogWorker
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

private:
    Sources MakeSources(int loginHandle) override;

    QTextCodec* m_pCodec = nullptr;
    std::atomic<unsigned int> m_nStartDChanNo{~0u};
};

}  // namespace Corvane
