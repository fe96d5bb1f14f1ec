#include "ui/LocalLog/LoadLogFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "support/DataDirTest.h"
#include "support/Screenshot.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace corvane::test {
namespace load_log_file_test {

using CorvaGUIToolkit::CDialogScript;

const QByteArray kDeviceRows =
    "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs>"
    "<Log><OperationTime>2026-03-05 08:00:00</OperationTime><MajorType>Operation</MajorType>"
    "<Description>first</Description></Log>"
    "<Log><OperationTime>2026-03-05 09:00:00</OperationTime><MajorType></MajorType>"
    "<Description>second</Description></Log></Logs></RemoteLog></LogTypes>";

class LoadLogFileTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        CDialogScript::Clear();
        m_viewer.show();
    }
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        DataDirTest::TearDown();
    }

    QString Write(const QString& name, const QByteArray& content) const
    {
        const QString path = DataDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    Corvane::CMutiPageWidgetEx* View(const char* name) const
    {
        return m_viewer.findChild<Corvane::CMutiPageWidgetEx*>(name);
    }

    QStringList Column(const char* view, int column) const
    {
        QStringList texts;
        const QAbstractItemModel* rows = View(view)->GetTreeView()->GetBackupModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, column).data().toString();
        texts.sort();
        return texts;
    }

    void Choose(const QString& path)
    {
        auto* box = m_viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox");
        box->clear();
        box->addItem(path);
    }

    Corvane::LoadLogFile m_viewer{nullptr};
};

TEST_F(LoadLogFileTest, ADeviceBackupWithAnEmptyMajorTypeShowsTimeAndDescriptionOnly)
{
    Choose(Write("device.XML", kDeviceRows));
    EXPECT_TRUE(View("pDeviceLogView")->isVisible());
    EXPECT_FALSE(View("pClientLogView")->isVisible());
    EXPECT_EQ(Column("pDeviceLogView", 7), (QStringList{"first", "second"}));
    Corvane::CFilterTreeViewEx* view = View("pDeviceLogView")->GetTreeView();
    for (int column = 1; column <= 6; ++column)
        EXPECT_TRUE(view->isColumnHidden(column)) << column;
    EXPECT_FALSE(view->isColumnHidden(0));
    EXPECT_FALSE(view->isColumnHidden(7));
    EXPECT_EQ(m_viewer.findChild<QLabel*>("m_plabelLogType")->text(), "Remote Log");
    Screenshot("log-file-viewer-device-no-major-type", &m_viewer);

    Choose(Write("device.csv", "Device Log,,\r\nOperation time,Major Type\r\n2026-03-05 10:00:00,Alarm,x,,,,,csv\r\n"));
    for (int column = 1; column <= 6; ++column)
        EXPECT_FALSE(view->isColumnHidden(column)) << column;
    EXPECT_EQ(Column("pDeviceLogView", 7), QStringList{"csv"});
}

TEST_F(LoadLogFileTest, TwoDroppedFilesLoadInTurnAndTheSecondStays)
{
    const QString device = Write("device.xml", kDeviceRows);
    const QString client = Write("client.csv", "Client Log,,\r\nOperation time,User Name\r\n"
                                               "2026-03-05 10:00:00,admin,Operation Log,Login\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(device), QUrl::fromLocalFile(client)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject&>(m_viewer).event(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Column("pDeviceLogView", 7), (QStringList{"first", "second"})) << "the first file loaded";
    EXPECT_EQ(Column("pClientLogView", 1), QStringList{"admin"});
    EXPECT_TRUE(View("pClientLogView")->isVisible());
    EXPECT_EQ(m_viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox")->currentText(), client);
    Screenshot("log-file-viewer-client", &m_viewer);
}

TEST_F(LoadLogFileTest, AFileOfNoKindOrBrokenBeforeItsKindIsRefused)
{
    for (const QByteArray& content : {QByteArray("<Other/>"), QByteArray("<LogTypes><Bro"), QByteArray("Other Log,,\r\n")}) {
        CDialogScript::Push({"CorvaGUIToolkit::CWarningDlg", 1, {}});
        Choose(Write(content.startsWith('<') ? "x.xml" : "x.csv", content));
        ASSERT_EQ(CDialogScript::Journal().size(), 1u) << content.toStdString();
        CDialogScript::Clear();
    }
    Choose(Write("broken.xml", kDeviceRows.left(kDeviceRows.indexOf("<Log><OperationTime>2026-03-05 09"))));
    EXPECT_EQ(Column("pDeviceLogView", 7), QStringList{"first"}) << "the rows before the break";
}

// A chosen file is read whole before the wait comes up: one past the bound
// is refused unread, with the reason in the box.
TEST_F(LoadLogFileTest, ACSVFileUpToTheBoundLoadsAndALargerOneIsRefused)
{
    const QByteArray rows = "Client Log,,\r\nOperation time,User Name\r\n2026-03-05 10:00:00,admin,Operation Log,"
                            "Login\r\n\r\n";
    const struct
    {
        const char* what;
        qint64 size;
        QStringList users;
        QString refusal;
    } cases[] = {
        {"a byte past the bound", Corvane::OutsideFile::kMaxBytes + 1, {},
         "The file is larger than 64 MB and cannot be read."},
        {"at the bound", Corvane::OutsideFile::kMaxBytes, {"admin"}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(QStringLiteral("client-%1.csv").arg(c.size), rows);
        ASSERT_TRUE(QFile::resize(path, c.size));
        QString shown;
        if (!c.refusal.isEmpty())
            CDialogScript::Push({"CorvaGUIToolkit::CWarningDlg", 1, [&shown](CorvaGUIToolkit::CBaseDialog& box) {
                                     shown = static_cast<CorvaGUIToolkit::CWarningDlg&>(box).GetText();
                                     Screenshot("log-file-viewer-too-large", &box);
                                 }});
        Choose(path);
        EXPECT_EQ(shown, c.refusal);
        EXPECT_EQ(Column("pClientLogView", 1), c.users);
    }
}

// The operator browses to a folder of backups: the dialog lists both kinds
// the viewer reads and nothing else, and the .csv chosen there loads.
TEST_F(LoadLogFileTest, TheBrowseDialogListsTheCSVAndXMLBackupsAndOpensTheChosenOne)
{
    const QString csv = Write("client.csv", "Client Log,,\r\nOperation time,User Name\r\n"
                                            "2026-03-05 10:00:00,admin,Operation Log,Login\r\n");
    Write("device.xml", kDeviceRows);
    Write("notes.txt", "not a log");
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(DataDir());
        const auto* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        listed = QDir(DataDir()).entryList(files->nameFilters(), QDir::Files, QDir::Name);
        dialog->selectFile(csv);
        static_cast<QDialog*>(dialog)->accept();
    });
    m_viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox")->GetBrowseAction()->trigger();

    EXPECT_EQ(listed, (QStringList{"client.csv", "device.xml"}));
    EXPECT_EQ(Column("pClientLogView", 1), QStringList{"admin"});
}

// A path typed into the box and confirmed with Enter loads as a browsed one.
TEST_F(LoadLogFileTest, APathTypedAndConfirmedWithEnterLoads)
{
    auto* box = m_viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox");
    for (const QString& path : {Write("device.xml", kDeviceRows),
                                Write("client.csv", "Client Log,,\r\nOperation time,User Name\r\n"
                                                    "2026-03-05 10:00:00,admin,Operation Log,Login\r\n")}) {
        SCOPED_TRACE(path.toStdString());
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), path);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), path);
    }
    EXPECT_EQ(Column("pDeviceLogView", 7), (QStringList{"first", "second"}));
    EXPECT_EQ(Column("pClientLogView", 1), QStringList{"admin"});
    EXPECT_TRUE(View("pClientLogView")->isVisible());
    EXPECT_FALSE(View("pDeviceLogView")->isVisible());
}

}  // namespace load_log_file_test
}  // namespace corvane::test
