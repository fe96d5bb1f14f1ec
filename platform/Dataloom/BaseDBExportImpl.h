#pragma once

class QString;

namespace Dataloom {

// The client's export of its databases into one file, run by CDBExportOperation.
class CBaseDBExportImpl
{
public:
    virtual ~CBaseDBExportImpl() = default;

    virtual void SetExportedFile(const QString& path) = 0;
    virtual bool Export() = 0;
    virtual QString GetLastErrorMsg() const = 0;
};

}  // namespace Dataloom
