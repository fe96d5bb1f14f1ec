#include "Dataloom/DBBaseOperation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QString>

#include "Dataloom/BaseDBExportImpl.h"
#include "Dataloom/BaseDBImportImpl.h"
#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "libFoundry/Error.h"
#include "support/LogCapture.h"

namespace db_base_operation_test {

// What the implementations were asked, in order; it outlives them.
using Journal = std::vector<std::string>;

template <class Base>
class CScriptedFileImpl : public Base
{
public:
    // A code other than 0 is set as the last error by a failing run.
    CScriptedFileImpl(bool result, Journal& journal, std::int32_t code = 0)
        : m_result(result), m_journal(journal), m_code(code)
    {
    }
    ~CScriptedFileImpl() override { m_journal.push_back("deleted"); }

    QString GetLastErrorMsg() const override { return m_result ? QString() : QStringLiteral("the disk is full"); }

protected:
    void Note(const std::string& call) { m_journal.push_back(call); }
    bool Result() const
    {
        if (!m_result && m_code != 0)
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, m_code});
        return m_result;
    }

private:
    bool m_result;
    Journal& m_journal;
    std::int32_t m_code;
};

class CScriptedExport : public CScriptedFileImpl<Dataloom::CBaseDBExportImpl>
{
public:
    using CScriptedFileImpl::CScriptedFileImpl;
    void SetExportedFile(const QString& path) override { Note("file " + path.toStdString()); }
    bool Export() override
    {
        Note("run");
        return Result();
    }
};

class CScriptedImport : public CScriptedFileImpl<Dataloom::CBaseDBImportImpl>
{
public:
    using CScriptedFileImpl::CScriptedFileImpl;
    void SetImportedFile(const QString& path) override { Note("file " + path.toStdString()); }
    bool Import() override
    {
        Note("run");
        return Result();
    }
};

// One run through the operation as the System menu makes it.
template <class Operation, class Impl, void (Operation::*SetFile)(const QString&)>
int RunOnce(bool result, Journal& journal)
{
    Operation operation(new Impl(result, journal));
    (operation.*SetFile)(QStringLiteral("/backup/Corvane_20260101.zip"));
    return operation.Exec();
}

TEST(DBBaseOperationTest, ExportAndImportHandTheFileOnRunOnceAndOwnTheirImplementation)
{
    struct Case
    {
        const char* kind;
        int (*run)(bool, Journal&);
    };
    const Case cases[] = {
        {"export",
         &RunOnce<Dataloom::CDBExportOperation, CScriptedExport, &Dataloom::CDBExportOperation::SetExportedFile>},
        {"import",
         &RunOnce<Dataloom::CDBImportOperation, CScriptedImport, &Dataloom::CDBImportOperation::SetImportedFile>},
    };
    for (const Case& c : cases) {
        for (bool succeeds : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (succeeds ? " succeeding" : " failing"));
            Journal journal;
            corvane::test::LogCapture log;

            const int result = c.run(succeeds, journal);

            EXPECT_EQ(result == 0, succeeds);
            EXPECT_EQ(journal, (Journal{"file /backup/Corvane_20260101.zip", "run", "deleted"}));
            EXPECT_EQ(log.Contains(std::string("ERROR Dataloom The database ") + c.kind + " failed: the disk is full"),
                      !succeeds)
                << log.Text();
        }
    }
}

TEST(DBBaseOperationTest, WithoutAnImplementationNothingRunsAndItIsNoSuccess)
{
    corvane::test::LogCapture log;
    Dataloom::CDBExportOperation exportOperation(nullptr);
    Dataloom::CDBImportOperation importOperation(nullptr);
    exportOperation.SetExportedFile("/backup/a.zip");
    importOperation.SetImportedFile("/backup/a.zip");

    EXPECT_NE(exportOperation.Exec(), 0);
    EXPECT_NE(importOperation.Exec(), 0);
    EXPECT_TRUE(log.Contains("ERROR Dataloom The database export has no implementation to run."));
    EXPECT_TRUE(log.Contains("ERROR Dataloom The database import has no implementation to run."));
}

TEST(DBBaseOperationTest, AFailureLeavesThisRunsLastErrorNeverAnEarlierOne)
{
    using Foundry::Error::_ErrorCode;
    const _ErrorCode none{};
    const struct
    {
        const char* what;
        bool exporting;
        bool succeeds;
        std::int32_t implCode;
        _ErrorCode left;
    } cases[] = {
        {"a success", true, true, 0, none},
        {"an export failing without a code", true, false, 0, {Foundry::Error::kSourceClient, 52}},
        {"an import failing without a code", false, false, 0, {Foundry::Error::kSourceClient, 53}},
        {"an import failing with its own code", false, false, 3, {Foundry::Error::kSourceClient, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, 7});  // of an earlier call
        if (c.exporting)
            Dataloom::CDBExportOperation(new CScriptedExport(c.succeeds, journal, c.implCode)).Exec();
        else
            Dataloom::CDBImportOperation(new CScriptedImport(c.succeeds, journal, c.implCode)).Exec();
        EXPECT_EQ(Foundry::Error::GetLastError(), c.left);
    }
}

}  // namespace db_base_operation_test
