#include "ui/CorvaApplication/ClientPropertyMgr.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "StartUpFilesTest.h"
#include "TranslationFixtures.h"

namespace corvane::test {
namespace client_property_mgr_test {

using Corvane::CClientPropertyMgr;
using Corvane::tagTranslationLanguage;

const char kSplashPrefix[] = ":/Corvane/StartUp/Images/StartUp/";

QString Greeting()
{
    return QCoreApplication::translate("ClientPropertyMgrTest", "Greeting");
}

bool SamePicture(const QPixmap& shown, const QImage& expected)
{
    return !shown.isNull() &&
           shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

QImage Resource(const char* name)
{
    return QImage(QString::fromLatin1(kSplashPrefix) + QLatin1String(name));
}

class ClientPropertyMgrTest : public StartUpFilesTest
{
protected:
    void TearDown() override
    {
        CClientPropertyMgr::ReleaseInstance();
        StartUpFilesTest::TearDown();
    }

    // The manager as the start-up makes it, over a configuration whose
    // language entry is the given text (none for a null text).
    CClientPropertyMgr& Start(const QString& language, int versionType = 0)
    {
        ConfigValues values{{Name(1), QString::number(versionType)}};
        if (!language.isNull())
            values.append({Name(0), language});
        LoadClientConfig(values);
        CClientPropertyMgr::ReleaseInstance();
        return *CClientPropertyMgr::Instance();
    }

    void WriteTranslation(const QString& folder, const QString& file, const QByteArray& qm)
    {
        WriteFile(ProgramFile("translations/" + folder + (folder.isEmpty() ? "" : "/") + file), qm);
    }
};

TEST_F(ClientPropertyMgrTest, ALanguageNumberChoosesItsFolderLocaleAndTranslation)
{
    // The ends of the table and the rows whose folder or locale is not the
    // plain name of the language.
    struct Row
    {
        int number;
        const char* folder;
        QLocale::Language language;
        QLocale::Country country;
    };
    const Row table[] = {
        {0, "English", QLocale::English, QLocale::UnitedStates},
        {1, "Chinese", QLocale::Chinese, QLocale::China},
        {11, "Traditional_Chinese", QLocale::Chinese, QLocale::Taiwan},
        {12, "Malaysia", QLocale::Malay, QLocale::Malaysia},
        {16, "Spainish", QLocale::Spanish, QLocale::Spain},
        {26, "Norwegian", QLocale::NorwegianBokmal, QLocale::Norway},
        {32, "Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.folder);
        WriteTranslation(row.folder, "client.qm", FromAQm());
        CClientPropertyMgr& manager = Start(QString::number(row.number));
        EXPECT_EQ(manager.GetCurrentLanguage(), row.number);
        EXPECT_EQ(CClientPropertyMgr::GetLanguageFolder(tagTranslationLanguage::LanguageType(row.number)),
                  QString::fromLatin1(row.folder));
        EXPECT_EQ(manager.GetLocale(), QLocale(row.language, row.country));
        EXPECT_EQ(Greeting(), QStringLiteral("from a")) << "the translation of the language's folder is installed";
        QDir(ProgramFile("translations")).removeRecursively();
    }
}

TEST_F(ClientPropertyMgrTest, LanguagesOutsideTheTableUseTheTranslationsFolderItself)
{
    struct Case
    {
        const char* what;
        QString entry;
        int language;
        QLocale locale;
        QString translation;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {"no entry: English", QString(), 0, english, "from a"},
        {"not a number: English", "abc", 0, english, "from a"},
        {"11: Traditional Chinese", "11", 11, QLocale(QLocale::Chinese, QLocale::Taiwan), "from b"},
        {"33: outside, the system's locale", "33", 33, QLocale(), "Greeting"},
        {"-1: outside, the system's locale", "-1", -1, QLocale(), "Greeting"},
    };
    // Each folder answers with its own text; the folder itself has no translation at first.
    WriteTranslation("English", "client.qm", FromAQm());
    WriteTranslation("Traditional_Chinese", "client.qm", FromBQm());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CClientPropertyMgr& manager = Start(c.entry);
        EXPECT_EQ(manager.GetCurrentLanguage(), c.language);
        EXPECT_EQ(manager.GetLocale(), c.locale);
        EXPECT_EQ(Greeting(), c.translation);
    }

    WriteTranslation("", "root.qm", FromBQm());
    Start("33");
    EXPECT_EQ(Greeting(), QStringLiteral("from b")) << "files lying directly in translations/";
}

TEST_F(ClientPropertyMgrTest, TranslationsOfAFolderAreInstalledInNameOrderIgnoringCase)
{
    // "a" before "B" ignoring case, so B's text wins; by plain code order "a" would.
    WriteTranslation("German", "a.qm", FromAQm());
    WriteTranslation("German", "B.qm", FromBQm());
    Start("19");
    EXPECT_EQ(Greeting(), QStringLiteral("from b"));

    CClientPropertyMgr::ReleaseInstance();
    EXPECT_EQ(Greeting(), QStringLiteral("Greeting")) << "the manager's translators go with it";
}

TEST_F(ClientPropertyMgrTest, AFileThatIsNoTranslationLeavesTheSourceTexts)
{
    WriteTranslation("English", "broken.qm", "not a translation");
    Start("0");
    EXPECT_EQ(Greeting(), QStringLiteral("Greeting"));
}

TEST_F(ClientPropertyMgrTest, SplashPictureFollowsLanguageAndBranding)
{
    struct Case
    {
        const char* language;
        int versionType;
        const char* picture;
    };
    const Case cases[] = {
        {"1", 0, "LoadingBgChineseMarb.png"},  {"1", 1, "LoadingBgChinese.png"},
        {"0", 0, "LoadingBgEnglishMarb.png"},  {"0", 2, "LoadingBgEnglish.png"},
        {"11", 0, "LoadingBgEnglishMarb.png"}, {"33", 1, "LoadingBgEnglish.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + std::to_string(c.versionType));
        const QImage expected = Resource(c.picture);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(SamePicture(Start(c.language, c.versionType).GetSplashPixmap(), expected));
    }
}

TEST_F(ClientPropertyMgrTest, TheInstallationsSplashPictureWinsAndMayBeNoPicture)
{
    QImage custom(40, 20, QImage::Format_RGB32);
    custom.fill(Qt::magenta);
    ASSERT_TRUE(custom.save(ProgramFile("splash.png")));
    LoadBranding("<Item Key=\"1\" File=\"splash.png\"/>");
    EXPECT_TRUE(SamePicture(Start("1").GetSplashPixmap(), custom));

    WriteFile(ProgramFile("splash.png"), "no picture");
    LoadBranding("<Item Key=\"1\" File=\"splash.png\"/>");
    EXPECT_TRUE(Start("1").GetSplashPixmap().isNull());
}

// The language's picture is decoded while the start goes on; what changes
// before the splash takes it is what the splash shows.
TEST_F(ClientPropertyMgrTest, TheSplashShowsThePictureOfTheLastReadingAfterChangesBeforeItIsTaken)
{
    QImage custom(40, 20, QImage::Format_RGB32);
    custom.fill(Qt::magenta);
    ASSERT_TRUE(custom.save(ProgramFile("splash.png")));
    // Read again by Init after the first reading (English, maker branding).
    struct Case
    {
        const char* name;
        const char* language;
        int versionType;
        QByteArray branding;
        QImage expected;
    };
    const Case cases[] = {
        {"nothing", "0", 0, "", Resource("LoadingBgEnglishMarb.png")},
        {"another language", "1", 0, "", Resource("LoadingBgChineseMarb.png")},
        {"another branding", "0", 1, "", Resource("LoadingBgEnglish.png")},
        {"a picture of the installation's own", "0", 0, "<Item Key=\"1\" File=\"splash.png\"/>", custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBranding("");
        CClientPropertyMgr& manager = Start("0");
        LoadClientConfig({{Name(0), c.language}, {Name(1), QString::number(c.versionType)}});
        LoadBranding(c.branding);
        manager.Init();
        EXPECT_TRUE(SamePicture(manager.GetSplashPixmap(), c.expected));
        EXPECT_TRUE(SamePicture(manager.GetSplashPixmap(), c.expected)) << "taken again";
    }
}

// A start that ends before its splash leaves the decoding to be waited for.
TEST_F(ClientPropertyMgrTest, AManagerGoneBeforeItsSplashWaitsForTheDecoding)
{
    Start("1");
    CClientPropertyMgr::ReleaseInstance();
    EXPECT_TRUE(SamePicture(Start("1").GetSplashPixmap(), Resource("LoadingBgChineseMarb.png")));
}

}  // namespace client_property_mgr_test
}  // namespace corvane::test
