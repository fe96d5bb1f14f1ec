#include "CorvaGUIToolkit/TargetPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/FileMode.h"

namespace target_path_test {

// Points CORVANE_DATA_DIR into a fresh temporary folder for one test.
class TargetPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.isValid());
        m_previous = qgetenv("CORVANE_DATA_DIR");
    }

    void TearDown() override
    {
        if (m_previous.isEmpty())
            qunsetenv("CORVANE_DATA_DIR");
        else
            qputenv("CORVANE_DATA_DIR", m_previous);
    }

    QString UseDataDir(const QString& name)
    {
        const QString path = m_parent.filePath(name);
        qputenv("CORVANE_DATA_DIR", path.toUtf8());
        return path;
    }

    QTemporaryDir m_parent;
    QByteArray m_previous;
};

TEST_F(TargetPathTest, AMissingDataDirectoryIsCreatedForItsOwnerOnly)
{
    const QString path = UseDataDir(QStringLiteral("nested/Corvane"));
    EXPECT_EQ(CorvaGUIToolkit::GetTargetPath(), path + QLatin1Char('/'));
    ASSERT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(corvane::test::FileMode(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")), path + QStringLiteral("/Setup.xml"));
}

TEST_F(TargetPathTest, AnExistingDataDirectoryKeepsItsMode)
{
    const QString path = UseDataDir(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(path));
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    EXPECT_EQ(CorvaGUIToolkit::GetTargetPath(), path + QLatin1Char('/'));
    EXPECT_EQ(corvane::test::FileMode(path), shared) << "the operator's own folder is left as it is";
}

TEST_F(TargetPathTest, AFolderWhereNoFileCanBeMadeIsNotWritable)
{
    const struct
    {
        const char* name;
        QString dataDir;
        bool writable;
    } cases[] = {
        {"a fresh folder", QStringLiteral("fresh"), true},
        {"under a file, so it cannot even be made", QStringLiteral("file/Corvane"), false},
    };
    QFile file(m_parent.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const auto& c : cases) {
        UseDataDir(c.dataDir);
        QString reason;
        EXPECT_EQ(CorvaGUIToolkit::CanWriteTargetPath(reason), c.writable) << c.name;
        EXPECT_EQ(reason.isEmpty(), c.writable) << c.name << ": " << reason.toStdString();
        EXPECT_TRUE(QDir(m_parent.filePath(c.dataDir)).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << c.name << ": the test file is gone";
    }
}

}  // namespace target_path_test
