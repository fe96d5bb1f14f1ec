#pragma once

#include <memory>
#include <string>
#include <vector>

#include "logical/PublicInterface/AlarmType.h"
#include "ui/LocalLog/LogSearchObject.h"

namespace Corvane {

class CFcLogSearchThread;

// The local alarm log's face alarms as a log source of the alarm-log tool.
class CFcLogSearchObject : public CWorkerLogSearchObject
{
    Q_OBJECT

public:
    explicit CFcLogSearchObject(QObject* parent);
    ~CFcLogSearchObject() override;

    // False while a search runs. An empty text narrows nothing.
    bool StartSearchLog(const long& begin, const long& end, std::vector<unsigned int>& users,
                        corvane::Alarm::AlarmType type, const std::string& deviceGUID, std::string deviceName,
                        std::string detail);
    // The search's page size and row limit; for tests.
    void SetLimits(unsigned pageSize, unsigned maxRows);

private:
    // The thread is built before the base relays its signals.
    CFcLogSearchObject(QObject* parent, std::unique_ptr<CFcLogSearchThread> thread);

    std::unique_ptr<CFcLogSearchThread> m_pThread;
};

}  // namespace Corvane
