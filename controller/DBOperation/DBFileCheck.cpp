#include "controller/DBOperation/DBFileCheck.h"

#include <utility>

namespace corvane {

DBFileCheckResult CheckDatabaseFile(const std::string& path)
{
    return Rowkeep::CheckFile(path);
}

void SetDBFileCheckStepHook(DBFileCheckStepHook hook)
{
    Rowkeep::SetFileCheckStepHook(std::move(hook));
}

}  // namespace corvane
