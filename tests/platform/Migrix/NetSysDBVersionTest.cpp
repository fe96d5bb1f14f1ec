#include "Migrix/NetSysDBVersion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Migrix/NetSysDBParser.h"
#include "Migrix/ResourceSysParser.h"
#include "support/DamagedDatabase.h"
#include "support/EarlierDatabase.h"

namespace net_sys_db_version_test {

using Migrix::CNetSysDBVersion;

struct TextCase
{
    const char* text;
    std::uint16_t major, minor, build, revision;
};

TEST(NetSysDBVersionTest, ReadsDottedTextsAndRefusesMalformedOnes)
{
    const TextCase cases[] = {
        {"1.0.3.0", 1, 0, 3, 0},     {"2.7", 2, 7, 0, 0},       {"65535.1.2.3", 65535, 1, 2, 3},
        {"65536.0.0.0", 0, 0, 0, 0}, {"1.0.3.0.1", 0, 0, 0, 0}, {"", 0, 0, 0, 0},
        {"1.x", 0, 0, 0, 0},         {"1..3", 0, 0, 0, 0},      {"-1.0.0.0", 0, 0, 0, 0},
    };
    for (const TextCase& c : cases) {
        const CNetSysDBVersion version{std::string(c.text)};
        EXPECT_EQ(version, CNetSysDBVersion(c.major, c.minor, c.build, c.revision)) << c.text;
    }
}

TEST(NetSysDBVersionTest, PacksMajorIntoTheLowestBitsAndBack)
{
    const CNetSysDBVersion version(std::string("1.2.3.4"));
    EXPECT_EQ(version.Packed(), 1ULL | 2ULL << 16 | 3ULL << 32 | 4ULL << 48);
    EXPECT_EQ(CNetSysDBVersion(version.Packed()), version);
    EXPECT_EQ(CNetSysDBVersion(version.Packed()).ToString(), "1.2.3.4");
}

// The packed value puts major lowest, so comparing packed numbers would get
// these wrong: versions compare by their parts, major first.
TEST(NetSysDBVersionTest, ComparesMajorFirstNotByPackedValue)
{
    const std::pair<const char*, const char*> lowerHigher[] = {
        {"1.0.2.0", "1.0.3.0"}, {"1.0.3.9", "1.1.0.0"}, {"1.1.0.0", "2.0.0.0"},
        {"0.9.9.9", "1.0.0.0"}, {"1.0.3.0", "1.0.3.1"},
    };
    for (const auto& [lower, higher] : lowerHigher) {
        const CNetSysDBVersion low{std::string(lower)};
        const CNetSysDBVersion high{std::string(higher)};
        EXPECT_LT(low, high) << lower << " < " << higher;
        EXPECT_FALSE(high < low) << lower << " < " << higher;
        EXPECT_LE(low, high);
        EXPECT_GE(high, low);
    }
    EXPECT_LE(CNetSysDBVersion(std::string("1.0.3.0")), CNetSysDBVersion(std::string("1.0.3.0")));
}

class EarlierVersionParserTest : public ::testing::Test
{
protected:
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

TEST_F(EarlierVersionParserTest, ReadsTheVersionRecordOfItsOwnKind)
{
    const QString netSys = File("NetSys.db");
    const QString resourceSys = File("ResourceSys.db");
    corvane::test::WriteEarlierNetSys(netSys, "1.0.2.0");
    corvane::test::WriteEarlierResourceSys(resourceSys, "1.0.3.0");
    std::string error;

    EXPECT_EQ(Migrix::CNetSysDBParser::GetVersion(netSys.toStdString(), false, error),
              CNetSysDBVersion(std::string("1.0.2.0")).Packed());
    EXPECT_EQ(Migrix::CResourceSysParser::GetVersion(resourceSys.toStdString(), false, error),
              CNetSysDBVersion(std::string("1.0.3.0")).Packed());
    EXPECT_TRUE(error.empty()) << error;

    EXPECT_EQ(Migrix::CResourceSysParser::GetVersion(netSys.toStdString(), false, error), 0u);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Migrix::CNetSysDBParser::GetVersion(
                  corvane::test::ShippedBenchmark(QStringLiteral("NetSys.db")).toStdString(), false, error),
              CNetSysDBVersion(std::string("1.0.4.0")).Packed());
}

TEST_F(EarlierVersionParserTest, AnUnreadableFileHasNoVersion)
{
    const QString missing = File("Missing.db");
    const QString text = File("Text.db");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no database, only some text long enough to be looked at");
    file.close();
    const QString noRecord = File("NoRecord.db");
    corvane::test::WriteEarlierNetSys(noRecord, "1.0.3.0");
    corvane::test::ExecSql(noRecord, "DELETE FROM Version");

    for (const QString& path : {missing, text, noRecord}) {
        std::string error;
        EXPECT_EQ(Migrix::CNetSysDBParser::GetVersion(path.toStdString(), false, error), 0u) << path.toStdString();
        EXPECT_FALSE(error.empty()) << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(EarlierVersionParserTest, TheIntegrityCheckFindsDamageTheVersionRecordDoesNotShow)
{
    const QString path = File("NetSys.db");
    corvane::test::WriteEarlierNetSys(path, "1.0.3.0");
    corvane::test::AddEarlierBulkRows(path, 200, 5000);
    ASSERT_TRUE(corvane::test::DamageMiddlePage(path));
    std::string error;

    EXPECT_NE(Migrix::CNetSysDBParser::GetVersion(path.toStdString(), false, error), 0u);
    EXPECT_EQ(Migrix::CNetSysDBParser::GetVersion(path.toStdString(), true, error), 0u);
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

}  // namespace net_sys_db_version_test
