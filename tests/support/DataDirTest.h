#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvane::test {

// Gives each test a fresh, empty data directory through CORVANE_DATA_DIR and
// removes it afterwards.
class DataDirTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The data directory, ending in a separator.
    QString DataDir() const;
    // A path inside the data directory, as UTF-8.
    std::string DataPath(const QString& name) const;

private:
    QTemporaryDir m_tempDir;
    QByteArray m_previousDataDir;
};

}  // namespace corvane::test
