#include "Dataloom/CustomConfigMgr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace custom_config_mgr_test {

using Dataloom::CCustomConfigMgr;

const CCustomConfigMgr::CustomKey kAllKeys[] = {
    CCustomConfigMgr::SplashPicture,
    CCustomConfigMgr::TitleLogo,
    CCustomConfigMgr::AboutLogo,
    CCustomConfigMgr::AppName,
    CCustomConfigMgr::VersionText,
    CCustomConfigMgr::UserManual,
    CCustomConfigMgr::MaxUsers,
    CCustomConfigMgr::MaxGroups,
    CCustomConfigMgr::MaxCamerasPerGroup,
    CCustomConfigMgr::MaxCameras,
    CCustomConfigMgr::MaxStreamMediaServers,
    CCustomConfigMgr::MaxStorageServers,
};

class CustomConfigMgrTest : public DataDirTest
{
protected:
    void Write(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(DataDir() + name).absolutePath());
        QFile file(DataDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QString BrandingPath() const { return DataDir() + CCustomConfigMgr::kFileName; }

    void ExpectNoValues(const CCustomConfigMgr& manager)
    {
        for (CCustomConfigMgr::CustomKey key : kAllKeys)
            EXPECT_TRUE(manager.GetCustomValue(key).isNull()) << key;
    }
};

TEST_F(CustomConfigMgrTest, WithoutBrandingEveryValueIsNullSoTheClientsDefaultsHold)
{
    CCustomConfigMgr besideTheProgram;
    ExpectNoValues(besideTheProgram);

    CCustomConfigMgr manager;
    EXPECT_TRUE(manager.LoadCustomConfig(BrandingPath())) << "no branding is a normal installation";
    ExpectNoValues(manager);
}

TEST_F(CustomConfigMgrTest, BrandingValuesArePicturesTextsAndPositiveLimits)
{
    Write("branding/splash.png", "\x89PNG-bytes");
    Write(CCustomConfigMgr::kFileName, R"(<Custom>
  <Item Key="1" File="branding/splash.png"/>
  <Item Key="4">Harbour Watch</Item>
  <Item Key="5">V3.1 build 20240301</Item>
  <Item Key="7"> 20 </Item>
  <Item Key="8">128</Item>
  <Item Key="10">4096</Item>
</Custom>)");
    CCustomConfigMgr manager;

    ASSERT_TRUE(manager.LoadCustomConfig(BrandingPath()));

    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::SplashPicture).toByteArray(), QByteArray("\x89PNG-bytes"));
    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::AppName).toByteArray(), QByteArray("Harbour Watch"));
    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::VersionText).toByteArray(), QByteArray("V3.1 build 20240301"));
    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::MaxUsers), QVariant(qlonglong(20)));
    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::MaxGroups).toLongLong(), 128);
    EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::MaxCameras).toLongLong(), 4096);
    for (CCustomConfigMgr::CustomKey unset :
         {CCustomConfigMgr::TitleLogo, CCustomConfigMgr::UserManual, CCustomConfigMgr::MaxCamerasPerGroup,
          CCustomConfigMgr::MaxStorageServers})
        EXPECT_TRUE(manager.GetCustomValue(unset).isNull()) << unset;
}

TEST_F(CustomConfigMgrTest, UnusableItemsAreLoggedAndLeftOutTheOthersStay)
{
    struct Case
    {
        const char* item;
        CCustomConfigMgr::CustomKey key;
        const char* logged;
    };
    const Case cases[] = {
        {R"(<Item Key="7">twenty</Item>)", CCustomConfigMgr::MaxUsers, "Branding limit 7 is not a positive integer"},
        {R"(<Item Key="8">0</Item>)", CCustomConfigMgr::MaxGroups, "Branding limit 8 is not a positive integer"},
        {R"(<Item Key="9">-1</Item>)", CCustomConfigMgr::MaxCamerasPerGroup,
         "Branding limit 9 is not a positive integer"},
        {R"(<Item Key="2" File="missing.png"/>)", CCustomConfigMgr::TitleLogo, "Branding picture"},
        {R"(<Item Key="2" File="/dev/zero"/>)", CCustomConfigMgr::TitleLogo, "is not a regular file"},
        {R"(<Item Key="2" File="."/>)", CCustomConfigMgr::TitleLogo, "is not a regular file"},
        {R"(<Item Key="1" File="huge.png"/>)", CCustomConfigMgr::SplashPicture, "is larger than"},
        {R"(<Item Key="4"></Item>)", CCustomConfigMgr::AppName, ""},
    };
    QFile huge(DataDir() + "huge.png");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(17 * 1024 * 1024));  // sparse: cheap to make
    huge.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Write(CCustomConfigMgr::kFileName,
              QByteArray("<Custom>") + c.item + R"(<Item Key="99">x</Item><Item Key="11">16</Item></Custom>)");
        CCustomConfigMgr manager;
        LogCapture log;

        EXPECT_TRUE(manager.LoadCustomConfig(BrandingPath()));

        EXPECT_TRUE(manager.GetCustomValue(c.key).isNull());
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_TRUE(log.Contains("ERROR Dataloom Unknown branding key '99' ignored."));
        EXPECT_EQ(manager.GetCustomValue(CCustomConfigMgr::MaxStreamMediaServers).toLongLong(), 16);
    }
}

TEST_F(CustomConfigMgrTest, AnUnreadableBrandingFileGivesNoValue)
{
    Write(CCustomConfigMgr::kFileName, R"(<Custom><Item Key="4">Harbour Watch</Item>)");
    CCustomConfigMgr manager;
    LogCapture log;

    EXPECT_FALSE(manager.LoadCustomConfig(BrandingPath()));

    ExpectNoValues(manager);
    EXPECT_TRUE(log.Contains("cannot be read: not well-formed XML"));
}

}  // namespace custom_config_mgr_test
}  // namespace corvane::test
