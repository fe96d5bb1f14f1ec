#pragma once

#include <memory>

#include "ui/LocalLog/LogSearchObject.h"

struct NVX_TIME;
struct tagVEDIOPLATLOG;

namespace Corvane {

class CMatrixLogSearchThread;

// A handle on a matrix's own log, for code outside the client's pages.
class CMatrixLogSearchObject : public CWorkerLogSearchObject
{
    Q_OBJECT

public:
    explicit CMatrixLogSearchObject(QObject* parent);
    ~CMatrixLogSearchObject() override;

    // False while a search runs.
    bool StartSearchLog(int loginID, tagVEDIOPLATLOG* query, NVX_TIME* begin, NVX_TIME* end);

private:
    CMatrixLogSearchObject(QObject* parent, std::unique_ptr<CMatrixLogSearchThread> thread);

    std::unique_ptr<CMatrixLogSearchThread> m_pThread;
};

}  // namespace Corvane
