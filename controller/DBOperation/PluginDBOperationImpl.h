#pragma once

#include <string>
#include <vector>

#include <QString>

#include "Dataloom/DBImportImplHelper.h"
#include "logical/PublicInterface/IAbstractDBOperation.h"

namespace corvane {

// The database operation of one device database that the plug-in manager
// keeps for a device-manager plug-in ("EncodeDevice", "VideoIntercom", ...).
class CPluginDBOperationImpl : public IAbstractDBOperation, public Dataloom::CDBImportImplHelper
{
public:
    explicit CPluginDBOperationImpl(const std::string& dbName);

    // Imports the file when its path ends with the database name (no separator
    // needed before it); false, doing nothing, for any other file.
    bool ImportDB2x(const QString& file) override;
    void GetDBNames(std::vector<std::string>& names) const override;

    // Why the last import failed; empty until one has.
    QString GetLastErrorMsg() const { return m_strErrorMsg; }

private:
    QString m_strErrorMsg;
    const std::string m_strDBName;  // UTF-8
};

}  // namespace corvane
