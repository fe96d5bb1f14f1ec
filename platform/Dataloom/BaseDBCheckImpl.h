#pragma once

class QString;

namespace Dataloom {

// The client's start-up database check, run by CDBCheckOperation.
class CBaseDBCheckImpl
{
public:
    virtual ~CBaseDBCheckImpl() = default;

    // True when every database the client needs can be used.
    virtual bool CheckDBExisted() = 0;
    // Why the last check failed; empty when none did.
    virtual QString GetLastErrorMsg() const = 0;
};

}  // namespace Dataloom
