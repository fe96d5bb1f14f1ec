#pragma once

#include <QString>

namespace corvane {

// Upkeep of the client's databases at start-up.
class CDBUtil
{
public:
    // Deletes the entity and system databases of the data directory, so that
    // the client starts from its default data; the local database stays.
    // Their connections are opened again at once on fresh databases, so none
    // keeps working on a deleted file. A file that cannot be removed (also
    // one that is not there) is logged and left. Always true; message is not
    // touched.
    static bool RevertDefaultDB(QString& message);
};

}  // namespace corvane
