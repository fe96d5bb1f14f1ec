#include "Dataloom/DBCheckOperation.h"

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/InformationMgr.h"

namespace Dataloom {

CDBCheckOperation::CDBCheckOperation(CBaseDBCheckImpl* check) : m_pCheck(check) {}

CDBCheckOperation::~CDBCheckOperation() = default;

bool CDBCheckOperation::HasImpl() const
{
    return m_pCheck != nullptr;
}

bool CDBCheckOperation::RunImpl()
{
    return m_pCheck->CheckDBExisted();
}

QString CDBCheckOperation::ImplErrorMsg() const
{
    return m_pCheck->GetLastErrorMsg();
}

void CDBCheckOperation::OnFailed(const QString& message)
{
    if (!message.isEmpty())
        CInformationMgr().ShowEventInformation(message);
}

}  // namespace Dataloom
