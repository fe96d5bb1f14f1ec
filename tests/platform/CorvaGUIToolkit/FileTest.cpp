#include "CorvaGUIToolkit/File.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/LogCapture.h"

namespace file_test {

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(CFileTest, ReadAllJoinsTheNamedFilesInTheOrderGiven)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("a.qss"), "QLabel { color: red; }");  // no final line break
    Write(dir.filePath("b.qss"), "QPushButton { color: blue; }\n");
    Write(dir.filePath("c.qss"), QString::fromUtf8("/* caf\xC3\xA9 */").toUtf8());

    const QStringList withSlash = {"b.qss", "a.qss", "c.qss"};
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll(withSlash, dir.path() + "/"),
              QString::fromUtf8("QPushButton { color: blue; }\n\nQLabel { color: red; }\n/* caf\xC3\xA9 */"));
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll({"a.qss", "b.qss"}, dir.path()),
              "QLabel { color: red; }\nQPushButton { color: blue; }\n")
        << "the directory may come without a final separator";
}

TEST(CFileTest, ReadAllLeavesOutAndLogsWhatItCannotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("a.qss"), "A");
    QDir(dir.path()).mkdir("folder.qss");

    corvane::test::LogCapture log;
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll({"missing.qss", "a.qss", "folder.qss"}, dir.path()), "A");
    EXPECT_TRUE(log.Contains("missing.qss"));
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll({}, dir.path()), "");
}

TEST(CFileTest, ReadAllOfOneFileGivesItsTextOrNothingLogged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("a.qss"), QString::fromUtf8("/* caf\xC3\xA9 */\n").toUtf8());
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll(dir.filePath("a.qss")), QString::fromUtf8("/* caf\xC3\xA9 */\n"));

    corvane::test::LogCapture log;
    EXPECT_EQ(CorvaGUIToolkit::CFile::ReadAll(dir.filePath("missing.qss")), "");
    EXPECT_TRUE(log.Contains("missing.qss"));
}

TEST(CFileTest, TheToolkitStyleSheetIsBuiltIn)
{
    const QString directory = ":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/";
    const QStringList files = QDir(directory).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(CorvaGUIToolkit::CFile::ReadAll(files, directory).contains("CBaseDialogTitleBar"));
}

}  // namespace file_test
