#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/CorvaApplication/CorvaApplication.h"

// These tests run under the client's own application object, not the plain
// QApplication of the other test programs: what it does with every event is
// what they look at. The object keeps its single-instance name, its settings
// and its database checks in the data directory, a fresh one of this run.
// This main is the program's own, so the shared test main is not linked in.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataDir;
    if (!dataDir.isValid())
        return 1;
    qputenv("CORVANE_DATA_DIR", QFile::encodeName(dataDir.path()));
    Corvane::CCorvaApplication application(QStringLiteral("ClientApplicationTest"), argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
