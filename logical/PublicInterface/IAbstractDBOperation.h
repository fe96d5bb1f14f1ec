#pragma once

#include <string>
#include <vector>

class QString;

namespace corvane {

// The database operation of one plug-in database, kept by the plug-in manager
// in its map by database name: export asks it for names, import hands it files.
class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() = default;

    // Imports a database file of the earlier client version; false when it
    // failed or the file is not one of this operation's databases.
    virtual bool ImportDB2x(const QString& file) = 0;
    // Replaces the vector's contents with the names of the databases handled here.
    virtual void GetDBNames(std::vector<std::string>& names) const = 0;
};

}  // namespace corvane
