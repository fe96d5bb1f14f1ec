// The System menu's export and import, for tools/handover-kills.sh, which
// runs them in a process of their own and kills it at random moments. Not a
// test: ctest never runs a disabled one. The data directory (CORVANE_DATA_DIR)
// is the client's; its encryption settings are the ones it started with.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>

#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "libFoundry/Encrypt.h"

namespace corvane::test {
namespace hand_over_driver {

// CORVANE_DRIVER_MODE "export" or "import", CORVANE_DRIVER_ARCHIVE the archive.
TEST(HandOverDriver, DISABLED_RunsTheSystemMenusOperation)
{
    const QString dataDir = qEnvironmentVariable("CORVANE_DATA_DIR");
    const QString archive = qEnvironmentVariable("CORVANE_DRIVER_ARCHIVE");
    const QString mode = qEnvironmentVariable("CORVANE_DRIVER_MODE");
    ASSERT_FALSE(dataDir.isEmpty() || archive.isEmpty());
    Dataloom::CDataEncryptionConfigMgr settings;
    ASSERT_TRUE(settings.LoadConfig(QDir(dataDir).filePath(QStringLiteral("DESetup.xml"))));
    Foundry::Encrypt::SetAESParams(settings.GetAESParams());
    if (mode == QLatin1String("export")) {
        Dataloom::CDBExportOperation exporting(new CDBExportImpl);
        exporting.SetExportedFile(archive);
        ASSERT_EQ(exporting.Exec(), 0);
        return;
    }
    Dataloom::CDBImportOperation importing(new CDBImportImpl);
    importing.SetImportedFile(archive);
    ASSERT_EQ(importing.Exec(), 0);
}

}  // namespace hand_over_driver
}  // namespace corvane::test
