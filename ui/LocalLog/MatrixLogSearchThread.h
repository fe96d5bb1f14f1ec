#pragma once

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/TimeSteppedLogWorker.h"

namespace Corvane {

// Fetches the log of one matrix (video platform) for a time range and turns
// each record into a device-log row, at most 100,000 rows, in time order and
// each record once. The platform's texts are decoded with the toolkit's
// default codec.
class CMatrixLogSearchThread : public CTimeSteppedLogWorker
{
    Q_OBJECT

public:
    explicit CMatrixLogSearchThread(QObject* parent = nullptr);
    ~CMatrixLogSearchThread() override;

    // Set while no search runs; the condition and the times are copied, a
    // null condition narrows nothing.
    void SetQueryInfo(int loginHandle, tagVEDIOPLATLOG* query, NVX_TIME* begin, NVX_TIME* end);

private:
    Sources MakeSources(int loginHandle) override;

    bool m_bHasCondition = false;
    tagVEDIOPLATLOG m_struCondition{};
};

}  // namespace Corvane
