#pragma once

#include <string>
#include <vector>

class QString;

namespace Dataloom {

// What the start-up database check asks of the client: which databases there
// are and whether each can be used. Handed to CDBCheckOperation.
class CBaseDBCheckImpl
{
public:
    // The codes CheckDB gives; any other non-zero code means unusable too.
    enum CheckResult
    {
        Usable = 0,
        CannotOpen = 1,  // the database cannot be opened or created
        Damaged = 2,     // the file is there but its contents are damaged
    };

    virtual ~CBaseDBCheckImpl() = default;

    virtual std::vector<std::string> GetDBNames() const = 0;
    // Opens the named database and tells whether it can be used. message
    // tells the operator what was found, also about a usable database that
    // had to be repaired; it stays empty when there is nothing to tell.
    virtual int CheckDB(const std::string& name, QString& message) = 0;
};

}  // namespace Dataloom
