#pragma once

#include <memory>

namespace Dataloom {

class CBaseDBCheckImpl;

// The start-up database check: every database of the check object is opened
// and checked, and what the operator must know is shown at the lower right
// of the screen and listed among the events.
class CDBCheckOperation
{
public:
    // Takes the check object over; null is a check that cannot run.
    explicit CDBCheckOperation(CBaseDBCheckImpl* check);
    ~CDBCheckOperation();
    CDBCheckOperation(const CDBCheckOperation&) = delete;
    CDBCheckOperation& operator=(const CDBCheckOperation&) = delete;

    // 0 when every database can be used; otherwise the code of the first
    // that cannot. Every database is checked, so each problem is logged.
    int Exec();

private:
    std::unique_ptr<CBaseDBCheckImpl> m_pCheck;
};

}  // namespace Dataloom
