#pragma once

#include <string>

class QString;

namespace Dataloom {

// The import step for one database file, a base of the import
// implementations. The file is gathered under the database's name into the
// hand-over the import makes (HandOver), which the start-up check takes into
// use (converting it) at the next start; the running client's database is
// never written under it.
class CDBImportImplHelper
{
public:
    // Gathers the database file source as the database named dbName
    // (UTF-8). False, with message set and nothing gathered, when the
    // name is no plain name, the source is no sound database, or the copy
    // fails; a copy never leaves a half-written file.
    bool ImportSingleDB2x(QString& message, const QString& source, const std::string& dbName);

protected:
    ~CDBImportImplHelper() = default;
};

}  // namespace Dataloom
