#pragma once

#include "logical/PublicInterface/ILocalDataManager.h"

namespace corvane {

// The local-data interface over the process-wide local-data manager; it
// holds nothing.
class CLocalDataManagerDelegate final : public ILocalDataManager
{
public:
    CLocalDataManagerDelegate() = default;
    ~CLocalDataManagerDelegate() override = default;

    ILocalFile* GetLocalFile() const override;
    ILogcalLog* GetLocalLog() const override;
};

}  // namespace corvane
