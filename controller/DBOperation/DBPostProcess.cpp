#include "controller/DBOperation/DBPostProcess.h"

#include <string>

#include <unistd.h>

#include "Migrix/MarbDeviceUpdate.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kUpkeep;

struct Conversion
{
    const char* database;
    bool (Migrix::CMarbDeviceUpdate::*update)(const std::string&);
    const char* failure;
};

// In this order: a failure leaves the databases after it as they were.
const Conversion kConversions[] = {
    {"Entity", &Migrix::CMarbDeviceUpdate::UpdateEntityDB, "DBPostProcessV260 error, failed to UpdateEntityDB."},
    {"Local", &Migrix::CMarbDeviceUpdate::UpdateLocalDB, "DBPostProcessV260 error, failed to ImportLocalDB."},
    {"System", &Migrix::CMarbDeviceUpdate::UpdateSystemDB, "DBPostProcessV260 error, failed to ImportSystemDB."},
};

// The portability runtime has no file-access test yet; this is the same access(2) check.
bool FileExists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

bool DBPostProcessV260()
{
    const std::string directory = Foundry::FileUtil::GetCurExeDirUtf8();
    Migrix::CMarbDeviceUpdate updater;
    if (!updater.CanUpdate())
        return true;
    for (const Conversion& conversion : kConversions) {
        const std::string path = directory + conversion.database;
        if (!FileExists(path))
            continue;
        if (!(updater.*conversion.update)(path)) {
            FOUNDRY_LOG_ERROR(kUpkeep, "%s", conversion.failure);
            return false;
        }
    }
    return true;
}

void ClearDBProcessCache()
{
    Migrix::CMarbDeviceUpdate updater;
    if (updater.CanUpdate())
        updater.ClearCache();
}

}  // namespace corvane
