#include "controller/DBOperation/PluginDBOperationImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace corvane::test {
namespace plugin_db_operation_impl_test {

const char kRefusal[] = "Failed to import database, no valid databasees.";

TEST(PluginDBOperationImplTest, OnlyFilesEndingInTheDatabaseNameAreHandedToTheImport)
{
    struct Case
    {
        const char* file;
        bool handedOn;
    };
    const Case cases[] = {
        {"/tmp/export.1234/Corvane/VideoIntercom", true},
        {"VideoIntercom", true},
        {"/tmp/export/MyVideoIntercom", true},  // no separator is needed before the name
        {"/tmp/export/videointercom", false},
        {"/tmp/export/VideoIntercom.db", false},
        {"/tmp/export/VideoIntercomDevice", false},
        {"/tmp/VideoIntercom/Entity", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CPluginDBOperationImpl operation("VideoIntercom");
        LogCapture log;

        // None of the files is there, so a file handed on is refused with the
        // data controller's message and logged under the database name.
        EXPECT_FALSE(operation.ImportDB2x(c.file));

        EXPECT_EQ(operation.GetLastErrorMsg().toStdString(), c.handedOn ? kRefusal : "");
        EXPECT_EQ(log.Contains(std::string("Database VideoIntercom not imported from ") + c.file + ":"), c.handedOn);
        if (!c.handedOn) {
            EXPECT_EQ(log.Text(), "");
        }
    }
}

TEST(PluginDBOperationImplTest, GetDBNamesLeavesExactlyTheOneName)
{
    const std::unique_ptr<IAbstractDBOperation> operation = std::make_unique<CPluginDBOperationImpl>("EncodeDevice");
    for (std::vector<std::string> names :
         {std::vector<std::string>{}, {"AlarmHost", "DecodeDevice"}, {"EncodeDevice"}}) {
        operation->GetDBNames(names);
        EXPECT_EQ(names, std::vector<std::string>{"EncodeDevice"});
    }
}

}  // namespace plugin_db_operation_impl_test
}  // namespace corvane::test
