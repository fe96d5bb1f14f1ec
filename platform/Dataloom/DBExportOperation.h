#pragma once

#include <memory>

#include "Dataloom/DBBaseOperation.h"

namespace Dataloom {

class CBaseDBExportImpl;

// The export of the client's databases into one file.
class CDBExportOperation : public CDBBaseOperation
{
public:
    // Takes the implementation over; null is an export that cannot run.
    explicit CDBExportOperation(CBaseDBExportImpl* impl);
    ~CDBExportOperation() override;

    // Handed on to the implementation.
    void SetExportedFile(const QString& path);

protected:
    const char* Kind() const override { return "export"; }
    bool HasImpl() const override;
    bool RunImpl() override;
    QString ImplErrorMsg() const override;
    std::int32_t FailureCode() const override { return ErrorFilePath; }

private:
    std::unique_ptr<CBaseDBExportImpl> m_pImpl;
};

}  // namespace Dataloom
