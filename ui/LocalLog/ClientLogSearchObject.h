#pragma once

#include <memory>
#include <vector>

#include "ui/LocalLog/LogSearchObject.h"

namespace Corvane {

class CLogSearchThread;

// The client's own alarm, operation and system logs as a log source.
class CClientLogSearchObject : public CWorkerLogSearchObject
{
    Q_OBJECT

public:
    explicit CClientLogSearchObject(QObject* parent);
    ~CClientLogSearchObject() override;

    // False while a search runs.
    bool StartSearchLog(const long& begin, const long& end, std::vector<unsigned int>& users);

private:
    // The thread is built before the base relays its signals.
    CClientLogSearchObject(QObject* parent, std::unique_ptr<CLogSearchThread> thread);

    std::unique_ptr<CLogSearchThread> m_pThread;
};

}  // namespace Corvane
