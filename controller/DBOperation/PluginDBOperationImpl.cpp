#include "controller/DBOperation/PluginDBOperationImpl.h"

namespace corvane {

CPluginDBOperationImpl::CPluginDBOperationImpl(const std::string& dbName) : m_strDBName(dbName) {}

bool CPluginDBOperationImpl::ImportDB2x(const QString& file)
{
    if (!file.endsWith(QString::fromStdString(m_strDBName), Qt::CaseSensitive))
        return false;
    return ImportSingleDB2x(m_strErrorMsg, file, m_strDBName);
}

void CPluginDBOperationImpl::GetDBNames(std::vector<std::string>& names) const
{
    names.assign(1, m_strDBName);
}

}  // namespace corvane
