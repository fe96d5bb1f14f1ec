#pragma once

#include <memory>

#include "Dataloom/DBBaseOperation.h"

namespace Dataloom {

class CBaseDBCheckImpl;

// The start-up database check. A failure is logged, and its message is
// listed among the events; the start tells it in a box before it ends.
class CDBCheckOperation : public CDBBaseOperation
{
public:
    // Takes the check over; null is a check that cannot run.
    explicit CDBCheckOperation(CBaseDBCheckImpl* check);
    ~CDBCheckOperation() override;

protected:
    const char* Kind() const override { return "check"; }
    bool HasImpl() const override;
    bool RunImpl() override;
    QString ImplErrorMsg() const override;
    void OnFailed(const QString& message) override;

private:
    std::unique_ptr<CBaseDBCheckImpl> m_pCheck;
};

}  // namespace Dataloom
