#include "libFoundry/SaveFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "support/FileSizeLimit.h"

namespace save_file_test {

class SaveFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile old(Path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    QString Path() const { return m_folder.filePath(QStringLiteral("file.xml")); }
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray Content() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Buffered, as QXmlStreamWriter and QTextStream write: the last bytes
    // stay in the buffer until the commit.
    bool Save(const QByteArray& content)
    {
        QSaveFile file(Path());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
               Foundry::CommitWhole(file);
    }

    QTemporaryDir m_folder;
};

TEST_F(SaveFileTest, AWholeWriteReplacesTheFile)
{
    EXPECT_TRUE(Save("new content"));
    EXPECT_EQ(Content(), QByteArray("new content"));
    EXPECT_EQ(Files(), QStringList{"file.xml"});
}

TEST_F(SaveFileTest, ADiskThatFillsUpInTheLastFlushLeavesTheOldFile)
{
    {
        const corvane::test::FileSizeLimit full(256);
        EXPECT_FALSE(Save(QByteArray(1024, 'x')));
    }
    EXPECT_EQ(Content(), QByteArray("old"));
    EXPECT_EQ(Files(), QStringList{"file.xml"});
}

}  // namespace save_file_test
