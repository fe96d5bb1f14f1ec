#pragma once

#include "libFoundry/Singleton.h"
#include "logical/System/AutoBackupManager.h"

namespace corvane::test {

// The process-wide automatic-backup settings the forms read and write.
inline CAutoBackupManager* AutoBackupSettings()
{
    return Foundry::CSingleton<CAutoBackupManager>::Instance();
}

// What the database holds, not only the copy in memory.
inline AutoBackupParams StoredAutoBackup()
{
    CAutoBackupManager reloaded;
    reloaded.InitManager();
    AutoBackupParams params;
    reloaded.GetAutoBackupParams(params);
    return params;
}

}  // namespace corvane::test
