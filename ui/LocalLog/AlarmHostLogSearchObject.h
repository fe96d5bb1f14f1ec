#pragma once

#include <memory>

#include "ui/LocalLog/LogSearchObject.h"

struct NVX_TIME;

namespace Corvane {

class CAlarmHostRemoteLogSearchThread;

// The log page's handle on an alarm host's own log.
class CAlarmHostLogSearchObject : public CWorkerLogSearchObject
{
    Q_OBJECT

public:
    explicit CAlarmHostLogSearchObject(QObject* parent);
    ~CAlarmHostLogSearchObject() override;

    // False while a search runs.
    bool StartSearchLog(int loginID, NVX_TIME* begin, NVX_TIME* end);

private:
    CAlarmHostLogSearchObject(QObject* parent, std::unique_ptr<CAlarmHostRemoteLogSearchThread> thread);

    std::unique_ptr<CAlarmHostRemoteLogSearchThread> m_pThread;
};

}  // namespace Corvane
