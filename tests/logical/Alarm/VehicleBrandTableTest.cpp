#include "logical/Alarm/VehicleBrandTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vehicle_brand_table_test {

std::uint32_t Key(std::uint32_t brand, std::uint32_t sub, std::uint32_t model = 0)
{
    return (brand << 16) | (sub << 8) | model;
}

QByteArray Record(std::uint32_t code, const QByteArray& name)
{
    VBR_STRING_MAPPING record{};
    record.dwCode = code;
    std::memcpy(record.szName, name.constData(), std::min<std::size_t>(name.size(), sizeof record.szName));
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

class VehicleBrandTableTest : public ::testing::Test
{
protected:
    void TearDown() override { ReloadVehicleBrandTable(SourcePath("resources/VehicleBrand.dat")); }

    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath("brands.dat");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static std::string Lookup(std::uint32_t key)
    {
        char name[256];
        std::memset(name, 'Z', sizeof name);
        EXPECT_EQ(1, TST_GetVBRString(static_cast<int>(key), name));
        EXPECT_NE(nullptr, std::memchr(name, '\0', sizeof name));
        return name;
    }

    QTemporaryDir m_dir;
};

TEST_F(VehicleBrandTableTest, TheShippedTableNamesItsBrandsInUtf8AndAMissNamesNone)
{
    ASSERT_TRUE(ReloadVehicleBrandTable(SourcePath("resources/VehicleBrand.dat")));
    struct Case
    {
        std::uint32_t key;
        const char* name;
    };
    const Case cases[] = {
        {Key(0x0401, 0), "AC_Schnitzer-\xE5\x85\xB6\xE5\xAE\x83"},  // -其它
        {Key(0x0401, 1, 1), "AC_Schnitzer-ACS5-2013"},
        {Key(0x0402, 0),
         "\xE9\x98\xBF\xE5\xB0\x94\xE6\xB3\x95\xE7\xBD\x97\xE5\xAF\x86\xE6\xAC\xA7-\xE5\x85\xB6\xE5\xAE\x83"},
        {Key(1028, 1), "AUDI-A4L"},
        {Key(1053, 2), "Volkswagen-Passat"},
        {Key(1053, 2, 18), "Volkswagen-Passat-2018"},
        {0, "\xE6\x9C\xAA\xE7\x9F\xA5"},  // 未知, the unknown brand
        {Key(1053, 2, 17), ""},
        {Key(4000, 1), ""},
        {0xFFFFFFFF, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lookup(c.key), c.name) << std::hex << c.key;
}

TEST_F(VehicleBrandTableTest, ABadFileIsLoggedAndGivesNoBrands)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    const QByteArray good = Record(Key(1028, 1), "AUDI-A4L") + Record(0, gbk->fromUnicode(QString::fromUtf8("未知")));
    QByteArray unended = Record(Key(1028, 1), QByteArray(256, 'A'));
    QByteArray tooMany;
    for (int i = 0; i < 9001; ++i)
        tooMany += Record(std::uint32_t(i + 1), "x");
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool loads;
    };
    const Case cases[] = {
        {"two records", good, true},
        {"a record cut short", good.left(good.size() - 1), false},
        {"empty", QByteArray(), false},
        {"a name without its end", unended, false},
        {"more than 9000 records", tooMany, false},
        {"exactly 9000 records", tooMany.left(9000 * 260), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(ReloadVehicleBrandTable(Write(c.bytes)), c.loads);
        EXPECT_EQ(log.Contains("Vehicle brand file"), !c.loads);
        if (!c.loads) {
            EXPECT_EQ(VehicleBrandTable()->Size(), 0u);
        }
        EXPECT_EQ(Lookup(Key(1028, 1)), c.loads && c.bytes == good ? "AUDI-A4L" : "");
    }
    LogCapture log;
    EXPECT_FALSE(ReloadVehicleBrandTable(m_dir.filePath("missing.dat")));
    EXPECT_TRUE(log.Contains("Vehicle brand file"));
}

TEST_F(VehicleBrandTableTest, ALongNameIsCutAtACharacter)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // 127 two-byte GBK characters grow to 381 bytes of UTF-8.
    const QByteArray name = gbk->fromUnicode(QString(127, QChar(0x4E2D)));
    ASSERT_EQ(name.size(), 254);
    ASSERT_TRUE(ReloadVehicleBrandTable(Write(Record(7, name))));
    const std::string shown = Lookup(7);
    EXPECT_EQ(shown.size(), 255u);
    EXPECT_EQ(QString::fromUtf8(shown.c_str()), QString(85, QChar(0x4E2D)));
}

}  // namespace vehicle_brand_table_test
}  // namespace corvane::test
