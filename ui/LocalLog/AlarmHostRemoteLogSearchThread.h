#pragma once

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/TimeSteppedLogWorker.h"

namespace Corvane {

// Fetches the log of one alarm host for a time range and turns each record
// into a device-log row, at most 100,000 rows, in time order and each record
// once. The host's texts are decoded with the toolkit's default codec.
class CAlarmHostRemoteLogSearchThread : public CTimeSteppedLogWorker
{
    Q_OBJECT

public:
    CAlarmHostRemoteLogSearchThread();
    ~CAlarmHostRemoteLogSearchThread() override;

    // Set while no search runs; the times are copied.
    void SetQueryInfo(int loginHandle, NVX_TIME* begin, NVX_TIME* end);

private:
    Sources MakeSources(int loginHandle) override;
};

}  // namespace Corvane
