#pragma once

namespace corvane {

class ILocalFile;
class ILogcalLog;

// The client's local records as the plug-ins and the maker's libraries reach
// them. Both objects belong to the local-data manager: the caller must not
// delete them. The order of the operations is fixed.
class ILocalDataManager
{
public:
    virtual ~ILocalDataManager() = default;

    // Null while the logical layer is not running.
    virtual ILocalFile* GetLocalFile() const = 0;
    virtual ILogcalLog* GetLocalLog() const = 0;
};

}  // namespace corvane
