#include "Dataloom/DBCheckOperation.h"

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"

namespace Dataloom {

CDBCheckOperation::CDBCheckOperation(CBaseDBCheckImpl* check) : m_pCheck(check) {}

CDBCheckOperation::~CDBCheckOperation() = default;

int CDBCheckOperation::Exec()
{
    if (!m_pCheck) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The database check has no check object.");
        return CBaseDBCheckImpl::CannotOpen;
    }
    int result = CBaseDBCheckImpl::Usable;
    for (const std::string& name : m_pCheck->GetDBNames()) {
        QString message;
        const int code = m_pCheck->CheckDB(name, message);
        if (code != CBaseDBCheckImpl::Usable) {
            FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s cannot be used (code %d): %s", name.c_str(), code,
                              qUtf8Printable(message));
            if (result == CBaseDBCheckImpl::Usable)
                result = code;
        }
        if (!message.isEmpty())
            CInformationMgr().ShowInfoAtRightBottomANDAddEvent(message, nullptr);
    }
    return result;
}

}  // namespace Dataloom
