#include "Dataloom/DBBaseOperation.h"

#include <QString>

#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom {

int CDBBaseOperation::Exec()
{
    if (!HasImpl()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The database %s has no implementation to run.", Kind());
        return NoImplementation;
    }
    if (RunImpl())
        return Succeeded;
    const QString message = ImplErrorMsg();
    FOUNDRY_LOG_ERROR(kDataloomLogger, "The database %s failed: %s", Kind(), qUtf8Printable(message));
    OnFailed(message);
    return Failed;
}

void CDBBaseOperation::OnFailed(const QString& /*message*/) {}

}  // namespace Dataloom
