#pragma once

#include "logical/System/AutoBackupParams.h"

namespace corvane {

// Where the automatic backup keeps its settings between runs.
class IAutoBackupParamsStore
{
public:
    // Loads the stored settings (the defaults on first use).
    virtual void InitManager() = 0;
    virtual void UninitManager() = 0;
    virtual void GetAutoBackupParams(AutoBackupParams& params) const = 0;
    // Stores the whole record.
    virtual void SetAutoBackupParams(const AutoBackupParams& params) = 0;

    virtual ~IAutoBackupParamsStore() = default;
};

}  // namespace corvane
