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

TEST_F(DBCheckImplHelperTest, AHandedOverDatabaseIsConvertedIntoACopyThatReplacesTheKeptAsideCurrentOne)
{
    MakeSmallDatabase(Path("Entity"), "current");
    const QByteArray current = ReadWhole(Path("Entity"));
    MakeSmallDatabase(Path("maintain/Entity"), "handed over");
    QString message;

    ASSERT_TRUE(m_check.CheckSingleDBExisted(message, "Entity")) << message.toStdString();

    ASSERT_EQ(m_check.calls.size(), 1u);
    EXPECT_EQ(m_check.calls[0].first, Path("maintain/Entity").toStdString());
    EXPECT_EQ(QFileInfo(m_check.calls[0].second.c_str()).absolutePath() + "/", DataDir())
        << "made beside the current one";
    EXPECT_EQ(ReadNotes(Path("Entity")), "current,from Entity") << "the current rows, with the converted ones";
    const QStringList kept = KeptAside("replaced");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadWhole(Path(kept[0])), current);
    EXPECT_TRUE(Entries("maintain").isEmpty()) << "done with, so the next start does not take it again";
    EXPECT_EQ(Entries(), (QStringList{"Entity", kept[0], "maintain"})) << "no temporary file is left";
}

TEST_F(DBCheckImplHelperTest, WithoutASoundCurrentDatabaseTheHandedOverOneIsTakenAsItIs)
{
    MakeSmallDatabase(Path("maintain/System"), "handed over");
    const QByteArray handedOver = ReadWhole(Path("maintain/System"));
    QString message;

    ASSERT_TRUE(m_check.CheckSingleDBExisted(message, "System"));
    EXPECT_TRUE(m_check.calls.empty()) << "nothing to convert into";
    EXPECT_EQ(ReadWhole(Path("System")), handedOver);

    // A damaged current database goes aside as damaged, never deleted.
    const QByteArray damaged = QByteArray("no database; ").repeated(400);
    ASSERT_TRUE(WriteWhole(Path("Entity"), damaged));
    MakeSmallDatabase(Path("maintain/Entity"), "handed over");
    ASSERT_TRUE(m_check.CheckSingleDBExisted(message, "Entity"));
    EXPECT_EQ(ReadNotes(Path("Entity")), "handed over");
    const QStringList kept = KeptAside("damaged");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadWhole(Path(kept[0])), damaged);
    EXPECT_TRUE(Entries("maintain").isEmpty());
}

TEST_F(DBCheckImplHelperTest, AFailedConversionKeepsTheCurrentDatabaseAndTheHandedOverOne)
{
    struct Case
    {
        const char* what;
        CNotingCheck::Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"the library fails", CNotingCheck::Outcome::Fails, "the library refuses"},
        {"the result is damaged", CNotingCheck::Outcome::Damages, "The database Entity cannot be converted."},
    };
    MakeSmallDatabase(Path("Entity"), "current");
    const QByteArray current = ReadWhole(Path("Entity"));
    MakeSmallDatabase(Path("maintain/Entity"), "handed over");
    const QByteArray handedOver = ReadWhole(Path("maintain/Entity"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_check.outcome = c.outcome;
        QString message;
        LogCapture log;

        EXPECT_FALSE(m_check.CheckSingleDBExisted(message, "Entity"));

        EXPECT_EQ(message.toStdString(), c.message);
        EXPECT_TRUE(log.Contains("ERROR Dataloom Database Entity was not taken into use from " +
                                 Path("maintain/Entity").toStdString()))
            << log.Text();
        EXPECT_EQ(ReadWhole(Path("Entity")), current);
        EXPECT_EQ(ReadWhole(Path("maintain/Entity")), handedOver);
        EXPECT_EQ(Entries(), (QStringList{"Entity", "maintain"})) << "no temporary file is left";
    }
}

// A current database another program holds cannot be looked at, which says
// nothing of what is in it: the check ends with what to do, and both files
// stay for the next start, none set aside.
TEST_F(DBCheckImplHelperTest, ACurrentDatabaseAnotherProgramHoldsKeepsBothFilesAndEndsTheCheck)
{
    MakeSmallDatabase(Path("Entity"), "current");
    const QByteArray current = ReadWhole(Path("Entity"));
    MakeSmallDatabase(Path("maintain/Entity"), "handed over");
    const QByteArray handedOver = ReadWhole(Path("maintain/Entity"));
    const ShortBusyTimeout timeout;
    const HeldDatabase held(Path("Entity"));
    ASSERT_TRUE(held.IsHeld());
    QString message;

    EXPECT_FALSE(m_check.CheckSingleDBExisted(message, "Entity"));

    EXPECT_EQ(message, "The database Entity cannot be opened: another program holds its file\n" + Path("Entity") +
                           "\n\nClose that program, or wait until it is done with the file, then start the client "
                           "again.");
    EXPECT_TRUE(m_check.calls.empty());
    EXPECT_EQ(ReadWhole(Path("Entity")), current);
    EXPECT_EQ(ReadWhole(Path("maintain/Entity")), handedOver);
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
