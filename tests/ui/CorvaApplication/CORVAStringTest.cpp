#include "ui/CorvaApplication/CORVAString.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "StartUpFilesTest.h"
#include "TranslationFixtures.h"

namespace corvane::test {
namespace corva_string_test {

class CORVAStringTest : public StartUpFilesTest
{
};

TEST_F(CORVAStringTest, TitleFollowsBuildTranslationAndInstallationName)
{
    struct Case
    {
        const char* what;
        int versionType;
        bool translated;
        QByteArray customName;
        QString title;
    };
    const Case cases[] = {
        {"the product name", 0, false, QByteArray(), "Corvane"},
        {"its translation", 0, true, QByteArray(), "Korvane"},
        {"the branded build, whatever the language", 1, true, QByteArray(), "Orvel CMS"},
        {"any other build type", 2, false, QByteArray(), "Corvane"},
        {"the installation's name wins", 1, true, "Harbour Watch", "Harbour Watch"},
        {"also over the product name", 0, false, "Harbour Watch", "Harbour Watch"},
    };
    const QByteArray qm = TitleQm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadClientConfig({{Name(1), QString::number(c.versionType)}});
        LoadBranding(c.customName.isNull() ? QByteArray() : "<Item Key=\"4\">" + c.customName + "</Item>");
        QTranslator translator;
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(qm.constData()), qm.size()));
        if (c.translated)
            QCoreApplication::installTranslator(&translator);

        const Corvane::CCORVAString name;
        EXPECT_EQ(name.GetWindowTitle(), c.title);
        EXPECT_EQ(name.GetAppName(), c.title);
    }
}

}  // namespace corva_string_test
}  // namespace corvane::test
