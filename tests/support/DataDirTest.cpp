#include "support/DataDirTest.h"

#include "CorvaGUIToolkit/TargetPath.h"

namespace corvane::test {

static const char* const kDataDirVariable = "CORVANE_DATA_DIR";

void DataDirTest::SetUp()
{
    ASSERT_TRUE(m_tempDir.isValid());
    m_previousDataDir = qgetenv(kDataDirVariable);
    qputenv(kDataDirVariable, m_tempDir.path().toUtf8());
}

void DataDirTest::TearDown()
{
    if (m_previousDataDir.isEmpty())
        qunsetenv(kDataDirVariable);
    else
        qputenv(kDataDirVariable, m_previousDataDir);
}

QString DataDirTest::DataDir() const
{
    return CorvaGUIToolkit::GetTargetPath();
}

std::string DataDirTest::DataPath(const QString& name) const
{
    return (DataDir() + name).toStdString();
}

}  // namespace corvane::test
