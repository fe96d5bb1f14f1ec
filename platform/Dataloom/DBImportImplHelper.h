#pragma once

#include <string>

class QString;

namespace Dataloom {

// The import step for one database file, a base of the import
// implementations. The file is handed over in the "maintain" folder of the
// data directory under the database's name, where the start-up check takes
// it into use (converting it) at the next start; the running client's
// database is never written under it.
class CDBImportImplHelper
{
public:
    // Hands the database file source over as the database named dbName
    // (UTF-8). False, with message set and nothing handed over, when the
    // name is no plain name, the source is no sound database, or the copy
    // fails; a copy never leaves a half-written file.
    bool ImportSingleDB2x(QString& message, const QString& source, const std::string& dbName);

protected:
    ~CDBImportImplHelper() = default;
};

}  // namespace Dataloom
