#pragma once

class QString;

namespace Dataloom {

// The client's import of databases from a file, run by CDBImportOperation.
class CBaseDBImportImpl
{
public:
    virtual ~CBaseDBImportImpl() = default;

    virtual void SetImportedFile(const QString& path) = 0;
    virtual bool Import() = 0;
    virtual QString GetLastErrorMsg() const = 0;
};

}  // namespace Dataloom
