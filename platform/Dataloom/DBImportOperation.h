#pragma once

#include <memory>

#include "Dataloom/DBBaseOperation.h"

namespace Dataloom {

class CBaseDBImportImpl;

// The import of databases from a file the operator picked.
class CDBImportOperation : public CDBBaseOperation
{
public:
    // Takes the implementation over; null is an import that cannot run.
    explicit CDBImportOperation(CBaseDBImportImpl* impl);
    ~CDBImportOperation() override;

    // Handed on to the implementation.
    void SetImportedFile(const QString& path);

protected:
    const char* Kind() const override { return "import"; }
    bool HasImpl() const override;
    bool RunImpl() override;
    QString ImplErrorMsg() const override;
    std::int32_t FailureCode() const override { return ErrorNoValidData; }

private:
    std::unique_ptr<CBaseDBImportImpl> m_pImpl;
};

}  // namespace Dataloom
