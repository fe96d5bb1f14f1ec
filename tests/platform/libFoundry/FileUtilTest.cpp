#include "libFoundry/FileUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>
#include <string>

namespace corvane::test {
namespace file_util_test {

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

TEST(FileUtilTest, DeleteDirRemovesTheTreeButNothingALinkPointsTo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString tree = root.filePath("tree");
    const QString kept = root.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(tree + "/sub/deeper"));
    ASSERT_TRUE(QDir().mkpath(kept));
    Touch(tree + "/sub/deeper/file");
    Touch(kept + "/precious");
    ASSERT_TRUE(QFile::link(kept, tree + "/sub/link-to-folder"));
    ASSERT_TRUE(QFile::link(kept + "/precious", tree + "/link-to-file"));

    EXPECT_TRUE(Foundry::FileUtil::DeleteDir(Local(tree)));

    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFileInfo::exists(kept + "/precious"));
    EXPECT_TRUE(Foundry::FileUtil::DeleteDir(Local(tree))) << "nothing there is nothing left";
}

// Files damaged one after another, however quickly, are each kept.
TEST(FileUtilTest, DamagedNamesNeverMeetAFileKeptBefore)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string path = Local(root.filePath("Setup.xml"));
    std::set<std::string> kept;
    for (int round = 0; round < 4; ++round) {
        const std::string name = Foundry::FileUtil::DamagedName(path);
        EXPECT_EQ(name.rfind(path + ".damaged-", 0), 0u) << name;
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(name.c_str()))) << name;
        EXPECT_TRUE(kept.insert(name).second) << name;
        Touch(QFile::decodeName(name.c_str()));
    }
}

}  // namespace file_util_test
}  // namespace corvane::test
