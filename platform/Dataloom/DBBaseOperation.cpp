#include "Dataloom/DBBaseOperation.h"

#include <QString>

#include "Dataloom/DataloomLog.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"

namespace Dataloom {

int CDBBaseOperation::Exec()
{
    if (!HasImpl()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The database %s has no implementation to run.", Kind());
        return NoImplementation;
    }
    Foundry::Error::SetLastError({});
    if (RunImpl())
        return Succeeded;
    const QString message = ImplErrorMsg();
    FOUNDRY_LOG_ERROR(kDataloomLogger, "The database %s failed: %s", Kind(), qUtf8Printable(message));
    if (Foundry::Error::GetLastError() == Foundry::Error::_ErrorCode{} && FailureCode() != 0)
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, FailureCode()});
    OnFailed(message);
    return Failed;
}

void CDBBaseOperation::OnFailed(const QString& /*message*/) {}

}  // namespace Dataloom
