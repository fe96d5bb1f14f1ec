#include "Dataloom/DBExportOperation.h"

#include <QString>

#include "Dataloom/BaseDBExportImpl.h"

namespace Dataloom {

CDBExportOperation::CDBExportOperation(CBaseDBExportImpl* impl) : m_pImpl(impl) {}

CDBExportOperation::~CDBExportOperation() = default;

void CDBExportOperation::SetExportedFile(const QString& path)
{
    if (m_pImpl)
        m_pImpl->SetExportedFile(path);
}

bool CDBExportOperation::HasImpl() const
{
    return m_pImpl != nullptr;
}

bool CDBExportOperation::RunImpl()
{
    return m_pImpl->Export();
}

QString CDBExportOperation::ImplErrorMsg() const
{
    return m_pImpl->GetLastErrorMsg();
}

}  // namespace Dataloom
