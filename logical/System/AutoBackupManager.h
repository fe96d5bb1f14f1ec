#pragma once

#include <string>

#include "libFoundry/Singleton.h"
#include "logical/System/IAutoBackupParamsStore.h"

namespace corvane {

// The automatic backup's settings, kept as the one text of the ParamsConfig
// row of type 0 and no device. GUI thread; the process-wide object is
// Foundry::CSingleton<CAutoBackupManager>::Instance().
class CAutoBackupManager : public IAutoBackupParamsStore
{
public:
    using AutoBackupParams = corvane::AutoBackupParams;

    // Loads the row once until UninitManager; with no row the defaults are
    // taken and stored: on, Sundays at midnight, into the folder "Backup" of
    // the data directory. A stored "C:/" plus the application name (the
    // earlier default) is replaced by that folder and stored again. A row that
    // does not split into five fields loads nothing.
    void InitManager() override;
    // Clears the loaded mark only; the settings in memory stay.
    void UninitManager() override;
    bool IsInitialised() const { return m_bInitialised; }
    void GetAutoBackupParams(AutoBackupParams& params) const override;
    // Takes the settings and rewrites the stored row. A time or folder holding
    // the field separator "|" is kept in memory only: stored, it would make
    // the row unreadable.
    void SetAutoBackupParams(const AutoBackupParams& params) override;

    // The stored settings text content with the folder of the stored text
    // folderFrom; folderFrom itself when either does not read as five fields.
    static std::string WithFolderOf(const std::string& content, const std::string& folderFrom);

private:
    AutoBackupParams m_params;
    bool m_bInitialised = false;
};

}  // namespace corvane
