#include "Migrix/DBConversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Migrix/DBConversionToDecodeDevice.h"
#include "Migrix/DBConversionToEmap.h"
#include "Migrix/DBConversionToEncodeDevice.h"
#include "Migrix/DBConversionToEntity.h"
#include "Migrix/DBConversionToLocal.h"
#include "Migrix/DBConversionToMainView.h"
#include "Migrix/DBConversionToSystem.h"
#include "Migrix/DBConversionToTVWall.h"
#include "libFoundry/Encrypt.h"
#include "support/EarlierDatabase.h"

namespace db_conversion_test {

using corvane::test::QueryNumber;
using corvane::test::QueryText;
using Foundry::Encrypt::AESParams;

using Runner = std::function<bool(const std::string& earlier, const std::string& target, std::string& error)>;

template <class Conversion, class Method>
Runner Converter(Method method)
{
    return [method](const std::string& earlier, const std::string& target, std::string& error) {
        Conversion conversion;
        const bool converted = (conversion.*method)(earlier, target);
        error = conversion.GetLastErrorMsg();
        return converted;
    };
}

Runner RunDecode(bool fromNetSys)
{
    return [fromNetSys](const std::string& earlier, const std::string& target, std::string& error) {
        Migrix::CDBConversionToDecodeDevice conversion;
        const bool converted = conversion.FromNetSysToDecodeDevice(earlier, target, fromNetSys);
        error = conversion.GetLastErrorMsg();
        return converted;
    };
}

std::string Cipher(const std::string& plain)
{
    std::string cipher;
    EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(cipher, plain));
    return cipher;
}

// The rows of a table as "a:b:c" joined with ",", in ID order.
std::string Rows(const QString& path, const std::string& table, const std::string& columns)
{
    return QueryText(path, "SELECT group_concat(" + columns + ", ',') FROM (SELECT * FROM " + table + " ORDER BY ID)");
}

class DBConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        m_netSys = m_dir.filePath(QStringLiteral("NetSys.db"));
        corvane::test::WriteEarlierNetSys(m_netSys, "1.0.3.0");
        corvane::test::AddEarlierNetSysSample(m_netSys);
        m_resourceSys = m_dir.filePath(QStringLiteral("ResourceSys.db"));
        corvane::test::WriteEarlierResourceSys(m_resourceSys, "1.0.4.0");
        corvane::test::AddEarlierResourceSysSample(m_resourceSys);
    }

    void TearDown() override { Foundry::Encrypt::SetAESParams(m_previous); }

    // A fresh copy of the shipped benchmark of the named database.
    QString Target(const char* name) const
    {
        const QString target = m_dir.filePath(QString::fromLatin1(name));
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(corvane::test::ShippedBenchmark(QString::fromLatin1(name)), target)) << name;
        return target;
    }

    QTemporaryDir m_dir;
    QString m_netSys;
    QString m_resourceSys;
    AESParams m_previous;
};

struct ConversionCase
{
    const char* target;
    bool fromResourceSys;
    Runner run;
    // table, columns, expected rows
    std::vector<std::tuple<std::string, std::string, std::string>> rows;
};

TEST_F(DBConversionTest, EachConversionFillsItsTargetFromTheEarlierRows)
{
    const std::string admin = Cipher("admin");
    const ConversionCase cases[] = {
        {"Entity",
         false,
         Converter<Migrix::CDBConversionToEntity>(&Migrix::CDBConversionToEntity::FromNetSysToEntity),
         {{"Grouping", "ID || ':' || Name || ':' || Sequence", "10:Lobby:0,11:Yard:1"},
          {"Camera", "ID || ':' || GroupID || ':' || Name || ':' || ChannelID",
           "30:10:Lobby Door:30,31:11:Yard East:31"}}},
        {"System",
         false,
         Converter<Migrix::CDBConversionToSystem>(&Migrix::CDBConversionToSystem::FromNetSysToSystem),
         {{"User", "ID || ':' || Name || ':' || Password || ':' || Role || ':' || LoginTimes",
           "1:" + admin + ":digest-a:0:7,2:" + Cipher("night") + ":digest-n:2:1"}}},
        {"Local",
         false,
         Converter<Migrix::CDBConversionToLocal>(&Migrix::CDBConversionToLocal::FromNetSysToLocal),
         {{"OperationLog", "ID || ':' || LogType || ':' || OccurTime || ':' || DeviceName || ':' || UserName",
           "40:802:2019-05-01 08:00:00:Gate NVR:" + admin},
          {"AlarmLog", "ID || ':' || LogType || ':' || DeviceName || ':' || UserName",
           "41:3:Gate NVR:" + Cipher("night")},
          {"SystemLog", "ID || ':' || LogType || ':' || OccurTime || ':' || UserName",
           "42:1:2019-05-01 10:00:00:" + admin}}},
        {"EncodeDevice",
         false,
         Converter<Migrix::CDBConversionToEncodeDevice>(&Migrix::CDBConversionToEncodeDevice::FromNetSysToEncodeDevice),
         {{"EncodeDevice",
           "ID || ':' || Name || ':' || Address || ':' || Port || ':' || UserName || ':' || Password || ':' || "
           "ChannelCount",
           "20:Gate NVR:10.0.0.20:8000:" + Cipher("operator") + ":c2VjcmV0:2"},
          {"EncodeChannel", "ID || ':' || DeviceID || ':' || ChannelNo || ':' || Name",
           "30:20:1:Lobby Door,31:20:2:Yard East"}}},
        {"DecodeDevice",
         false,
         RunDecode(true),
         {{"DecodeDevice",
           "ID || ':' || Name || ':' || Port || ':' || UserName || ':' || Password || ':' || OutputCount",
           "21:Wall Decoder:8001:" + Cipher("wall") + ":d2FsbA==:4"}}},
        {"DecodeDevice",
         true,
         RunDecode(false),
         {{"DecodeDevice",
           "ID || ':' || Name || ':' || Port || ':' || UserName || ':' || Password || ':' || OutputCount",
           "70:Hall Decoder:8000:" + Cipher("hall") + ":aGFsbA==:8"}}},
        {"Emap",
         false,
         Converter<Migrix::CDBConversionToEmap>(&Migrix::CDBConversionToEmap::FromNetSysToEmap),
         {{"Emap", "ID || ':' || Name || ':' || PictureFile", "50:Site Plan:site.jpg"}}},
        {"MainView",
         false,
         Converter<Migrix::CDBConversionToMainView>(&Migrix::CDBConversionToMainView::FromNetSysToMainView),
         {{"MainView", "ID || ':' || Name || ':' || WindowCount", "60:Entrances:9"}}},
        {"TVWall",
         true,
         Converter<Migrix::CDBConversionToTVWall>(&Migrix::CDBConversionToTVWall::FromResourceSysToTVWall),
         {{"TVWall", "ID || ':' || Name || ':' || RowCount || ':' || ColumnCount", "80:Control Room:2:3"},
          {"TVWallScreen", "ID || ':' || WallID || ':' || DecoderID || ':' || OutputNo || ':' || Position",
           "90:80:70:1:4"}}},
    };
    for (const ConversionCase& c : cases) {
        const QString target = Target(c.target);
        const QString earlier = c.fromResourceSys ? m_resourceSys : m_netSys;
        std::string error;
        ASSERT_TRUE(c.run(earlier.toStdString(), target.toStdString(), error)) << c.target << ": " << error;
        for (const auto& [table, columns, expected] : c.rows)
            EXPECT_EQ(Rows(target, table, columns), expected) << c.target << " " << table;
    }
}

// Names are stored encrypted only: without the parameters no user is
// written in clear, or at all.
TEST_F(DBConversionTest, NamesThatCannotBeEncryptedFailTheConversion)
{
    Foundry::Encrypt::SetAESParams({});
    const QString target = Target("System");
    std::string error;

    EXPECT_FALSE(Converter<Migrix::CDBConversionToSystem>(&Migrix::CDBConversionToSystem::FromNetSysToSystem)(
        m_netSys.toStdString(), target.toStdString(), error));
    EXPECT_NE(error.find("encrypted"), std::string::npos) << error;
    EXPECT_EQ(error.find("admin"), std::string::npos) << error;
    EXPECT_EQ(QueryNumber(target, "SELECT COUNT(*) FROM User"), 0);
}

TEST_F(DBConversionTest, AFailedStatementUndoesTheConversion)
{
    const QString earlier = m_dir.filePath(QStringLiteral("NoCameras.db"));
    corvane::test::WriteEarlierNetSys(earlier, "1.0.4.0", {"Cameras"});
    corvane::test::ExecSql(earlier, "INSERT INTO Groups VALUES (10, 'Lobby', -1, 0)");
    const QString target = Target("Entity");
    std::string error;

    EXPECT_FALSE(Converter<Migrix::CDBConversionToEntity>(&Migrix::CDBConversionToEntity::FromNetSysToEntity)(
        earlier.toStdString(), target.toStdString(), error));
    EXPECT_NE(error.find("Cameras"), std::string::npos) << error;
    EXPECT_EQ(QueryNumber(target, "SELECT COUNT(*) FROM Grouping"), 0);
}

TEST_F(DBConversionTest, AMissingTargetIsNotCreated)
{
    const QString target = m_dir.filePath(QStringLiteral("Emap"));
    std::string error;

    EXPECT_FALSE(Converter<Migrix::CDBConversionToEmap>(&Migrix::CDBConversionToEmap::FromNetSysToEmap)(
        m_netSys.toStdString(), target.toStdString(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(QFileInfo::exists(target));
}

}  // namespace db_conversion_test
