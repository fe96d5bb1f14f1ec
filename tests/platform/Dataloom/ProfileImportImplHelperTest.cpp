#include "Dataloom/ProfileImportImplHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "SmallDatabase.h"
#include "support/DataDirTest.h"

namespace corvane::test {
namespace profile_import_impl_helper_test {

class Importer : public Dataloom::CProfileImportImplHelper
{
};

class ProfileImportImplHelperTest : public DataDirTest
{
protected:
    QString Path(const QString& name) const { return DataDir() + name; }

    Importer m_importer;
};

TEST_F(ProfileImportImplHelperTest, AReadableProfileIsHandedOverForTheNextStartAndTheLiveOneStays)
{
    ASSERT_TRUE(QDir().mkpath(Path("export")));
    ASSERT_TRUE(WriteWhole(Path("Setup.xml"), "<Config><Live/></Config>"));
    for (const char* name : {"Setup.xml", "DESetup.xml"}) {
        SCOPED_TRACE(name);
        const QByteArray content = QByteArray("<Config><Imported name=\"") + name + "\"/></Config>";
        ASSERT_TRUE(WriteWhole(Path("export/") + name, content));
        QString message = "untouched";

        ASSERT_TRUE(m_importer.ImportSingleProfile2x(message, Path("export/") + name, name));

        EXPECT_EQ(message, "untouched");
        EXPECT_EQ(ReadWhole(Path("maintain/handover.gathering/") + name), content);
    }
    EXPECT_EQ(ReadWhole(Path("Setup.xml")), "<Config><Live/></Config>");
}

TEST_F(ProfileImportImplHelperTest, NoReadableProfileOrNameIsRefusedAndWhatWasHandedOverStays)
{
    ASSERT_TRUE(QDir().mkpath(Path("export")));
    ASSERT_TRUE(QDir().mkpath(Path("maintain/handover.gathering")));
    ASSERT_TRUE(WriteWhole(Path("export/Setup.xml"), "<Config>"));
    ASSERT_TRUE(WriteWhole(Path("export/Good.xml"), "<Config/>"));
    ASSERT_TRUE(WriteWhole(Path("maintain/handover.gathering/Setup.xml"), "<Config><Before/></Config>"));
    struct Case
    {
        const char* what;
        const char* source;
        const char* name;
    };
    const Case cases[] = {
        {"not well-formed", "export/Setup.xml", "Setup.xml"},
        {"missing", "export/Missing.xml", "Setup.xml"},
        {"a name leaving the folder", "export/Good.xml", "../Setup.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;

        EXPECT_FALSE(m_importer.ImportSingleProfile2x(message, Path(c.source), c.name));

        EXPECT_EQ(message, "Failed to import database, no valid databasees.");
        EXPECT_EQ(ReadWhole(Path("maintain/handover.gathering/Setup.xml")), "<Config><Before/></Config>");
        EXPECT_EQ(QDir(Path("maintain/handover.gathering")).entryList(QDir::Files), QStringList{"Setup.xml"});
        EXPECT_FALSE(QFile::exists(Path("Setup.xml")));
    }
}

}  // namespace profile_import_impl_helper_test
}  // namespace corvane::test
