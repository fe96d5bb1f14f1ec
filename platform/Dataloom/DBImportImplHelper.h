#pragma once

#include <string>

class QString;

namespace Dataloom {

// The import step for one database file of the earlier client layout, a base
// of the import implementations.
class CDBImportImplHelper
{
public:
    // Imports the earlier-layout database file source into the database named
    // dbName (UTF-8). False, with message set, when it fails.
    //
    // This data controller has no converter of the earlier layout, and copying
    // such a file over a current database would ruin it; so every import is
    // refused and logged.
    bool ImportSingleDB2x(QString& message, const QString& source, const std::string& dbName);

protected:
    ~CDBImportImplHelper() = default;
};

}  // namespace Dataloom
