#pragma once

#include <QString>

namespace corvane {

// Upkeep of the client's databases at start-up.
class CDBUtil
{
public:
    // Starts the client from its default data: the entity and system
    // databases of the data directory are kept aside under
    // "<name>.reverted-<date>-<time>", with their SQLite companions, never
    // deleted; their connections open again at once on fresh databases, so
    // none keeps working on a kept file. The local database stays. A file
    // that cannot be kept aside (also one that is not there) is logged and
    // left. Always true; message is not touched.
    static bool RevertDefaultDB(QString& message);
};

}  // namespace corvane
