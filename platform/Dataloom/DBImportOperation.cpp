#include "Dataloom/DBImportOperation.h"

#include <QString>

#include "Dataloom/BaseDBImportImpl.h"

namespace Dataloom {

CDBImportOperation::CDBImportOperation(CBaseDBImportImpl* impl) : m_pImpl(impl) {}

CDBImportOperation::~CDBImportOperation() = default;

void CDBImportOperation::SetImportedFile(const QString& path)
{
    if (m_pImpl)
        m_pImpl->SetImportedFile(path);
}

bool CDBImportOperation::HasImpl() const
{
    return m_pImpl != nullptr;
}

bool CDBImportOperation::RunImpl()
{
    return m_pImpl->Import();
}

QString CDBImportOperation::ImplErrorMsg() const
{
    return m_pImpl->GetLastErrorMsg();
}

}  // namespace Dataloom
