#include "Dataloom/DBCheckImplHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QString>

#include "Rowkeep/SQLite3Conn.h"
#include "SmallDatabase.h"
#include "support/DataDirTest.h"
#include "support/HeldDatabase.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_check_impl_helper_test {

// Its conversion adds a note naming the source to the target, or fails as
// scripted; it notes every call.
class CNotingCheck : public Dataloom::CDBCheckImplHelper
{
public:
    enum class Outcome
    {
        Converts,
        Fails,
        Damages,  // claims success but leaves no database behind
    };

    bool DBUpdate(QString& message, const std::string& source, const std::string& target) const override
    {
        calls.emplace_back(source, target);
        switch (outcome) {
            case Outcome::Converts:
                MakeSmallDatabase(QString::fromStdString(target),
                                  "from " + QFileInfo(source.c_str()).fileName().toStdString());
                return true;
            case Outcome::Fails:
                message = "the library refuses";
                return false;
            case Outcome::Damages:
                WriteWhole(QString::fromStdString(target), QByteArray("no database; ").repeated(400));
                return true;
        }
        return false;
    }

    Outcome outcome = Outcome::Converts;
    mutable std::vector<std::pair<std::string, std::string>> calls;
};

class DBCheckImplHelperTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Path("maintain")));
    }

    QString Path(const QString& name) const { return DataDir() + name; }
    QStringList Entries(const QString& folder = QString()) const
    {
        return QDir(Path(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList KeptAside(const QString& tag) const
    {
        return QDir(DataDir()).entryList({"Entity." + tag + "-*"}, QDir::Files);
    }

    CNotingCheck m_check;
};

TEST_F(DBCheckImplHelperTest, WithNothingHandedOverTheDatabaseIsLeftAsItIs)
{
    MakeSmallDatabase(Path("Entity"), "current");
    const QByteArray before = ReadWhole(Path("Entity"));
    QString message = "untouched";

    EXPECT_TRUE(m_check.CheckSingleDBExisted(message, "Entity"));
    EXPECT_TRUE(m_check.CheckSingleDBExisted(message, "Local")) << "a missing one is made when its connection opens";

    EXPECT_EQ(message, "untouched");
    EXPECT_TRUE(m_check.calls.empty());
    EXPECT_EQ(ReadWhole(Path("Entity")), before);
    EXPECT_EQ(Entries(), (QStringList{"Entity", "maintain"}));
}

TEST_F(DBCheckImplHelperTest, ANameThatIsNoPlainNameOrAFolderInTheDatabasesPlaceFails)
{
    struct Case
    {
        const char* name;
        std::string message;
    };
    ASSERT_TRUE(QDir().mkpath(Path("Local")));
    const Case cases[] = {
        {"../Entity", "The database ../Entity is not known."},
        {"", "The database  is not known."},
        {"maintain/Entity", "The database maintain/Entity is not known."},
        {"Local", "The database Local cannot be opened:\n" + Path("Local").toStdString() +
                      "\nis not a file. Move it out of the data folder, then start the client again: a new database "
                      "is made in its place."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        EXPECT_FALSE(m_check.CheckSingleDBExisted(message, c.name));
        EXPECT_EQ(message.toStdString(), c.message);
    }
    EXPECT_TRUE(m_check.calls.empty());
}

}  // namespace db_check_impl_helper_test
}  // namespace corvane::test
