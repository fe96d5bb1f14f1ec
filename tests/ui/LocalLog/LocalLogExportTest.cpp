#include "ui/LocalLog/LocalLogExport.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "controller/Plugin/PluginManager.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include <QUuid>
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/LocalLog/ClientLog/LogWriteWithPictureThread.h"
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/FaceAlarmSiteTest.h"
#include "ui/LocalLog/FcLogFile.h"
#include "ui/LocalLog/FcLogRoles.h"
#include "ui/LocalLog/FcLogSearchObject.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace corvane::test {
namespace local_log_export_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CLocalLogExport;
namespace FcLog = Corvane::FcLog;

const QDateTime kDay(QDate(2026, 11, 2), QTime(0, 0));

// The toolkit's boxes at the bottom right of the screen, and the data
// controller's notices.
QStringList ShownBoxes()
{
    QStringList texts = ShownNotices();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* box = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget);
        if (box && box->isVisible())
            texts << box->GetText();
    }
    return texts;
}

void CloseBoxes()
{
    Dataloom::CInformationMgr().CloseAllNotices();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            widget->close();
    }
}

// A logged-in super user, face alarms of 2026-11-02 on the storage server,
// and the two tool windows.
class LocalLogExportTest : public FaceAlarmSiteTest
{
protected:
    void SetUp() override
    {
        FaceAlarmSiteTest::SetUp();
        CDialogScript::Clear();
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Manager()->InitManager();
        ASSERT_NE(
            Manager()->GetUserConfig()->CreateUser("super", CUserConfig::PasswordDigest("pw"), UserRole::SuperUser),
            nullptr);
        ASSERT_TRUE(Manager()->GetUserConfig()->UserLogin("super", CUserConfig::PasswordDigest("pw")));
        m_nUser = Manager()->GetUserConfig()->GetLoginUser()->GetID();
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        ASSERT_TRUE(m_dir.isValid());
    }

    void TearDown() override
    {
        m_search.reset();
        m_open.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Clear();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Manager()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        FaceAlarmSiteTest::TearDown();
    }

    static CSystemManager* Manager() { return Foundry::CSingleton<CSystemManager>::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    CLocalLogExport& Tool(bool search)
    {
        std::unique_ptr<Corvane::CLogImportAndExportWidget>& tool = search ? m_search : m_open;
        if (!tool) {
            tool = std::make_unique<Corvane::CLogImportAndExportWidget>(nullptr, search);
            tool->show();
        }
        return *tool->GetFrame();
    }

    template <class Widget>
    static Widget* Find(CLocalLogExport& frame, const char* name)
    {
        return frame.findChild<Widget*>(QString::fromLatin1(name));
    }

    static void SetRange(CLocalLogExport& frame, const QDateTime& start, const QDateTime& stop)
    {
        Find<QDateTimeEdit>(frame, "m_pDateStartTime")->setDateTime(start);
        Find<QDateTimeEdit>(frame, "m_pDateStopTime")->setDateTime(stop);
    }

    void Search(CLocalLogExport& frame)
    {
        QTest::mouseClick(Find<QPushButton>(frame, "m_pBtnSearch"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static QAbstractItemModel* Rows(CLocalLogExport& frame)
    {
        return Find<Corvane::CMutiPageWidgetEx>(frame, "pClientLogWidget")->GetTreeView()->GetBackupModel();
    }

    static QStringList Texts(CLocalLogExport& frame, int column)
    {
        QStringList texts;
        QAbstractItemModel* rows = Rows(frame);
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, column).data().toString();
        return texts;
    }

    // Answers the backup dialog with path.
    static void ExportTo(CLocalLogExport& frame, const QString& path, const char* button = "pBackupBtn")
    {
        CDialogScript::Push({"CLogBackup", QDialog::Rejected, [path](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto* box = dialog.findChild<CorvaGUIToolkit::CPathComboBox*>("pBackcBox");
                                 box->setEditText(path);
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                             }});
        QTest::mouseClick(Find<QToolButton>(frame, button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static void Open(CLocalLogExport& frame, const QString& path)
    {
        CDialogScript::Push({"Corvane::CLoadLocalLogDialog", QDialog::Rejected,
                             [path](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto* box = dialog.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox");
                                 box->addItem(path);
                                 box->setCurrentIndex(box->count() - 1);
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                             }});
        QTest::mouseClick(Find<QToolButton>(frame, "m_pBtnImport"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // One face comparison with its picture served, searched for in the search window.
    CLocalLogExport& SearchOneComparison()
    {
        ServePicture("http://ss/a/1");
        AddFaceAlarms({Alarm(1, "Matched", "http://ss/a/1##http://ss/a/2")});
        CLocalLogExport& frame = Tool(true);
        Find<CorvaGUIToolkit::CComboBox>(frame, "m_pComBoxAlarmType")->setCurrentIndex(1);
        SetRange(frame, kDay, kDay.addDays(1));
        Search(frame);
        return frame;
    }

    FaceAlarm Alarm(int minute, const std::string& detail, const std::string& urls) const
    {
        FaceAlarm alarm{kDay.addSecs(8 * 3600 + 60 * minute).toSecsSinceEpoch(), urls, "Gate Camera", detail};
        alarm.user = m_nUser;
        return alarm;
    }

    CSystemManagerDelegate m_system;
    CLocalDataManagerDelegate m_localData;
    Foundry::Encrypt::AESParams m_previousParams;
    unsigned m_nUser = 0;
    QTemporaryDir m_dir;
    std::unique_ptr<Corvane::CLogImportAndExportWidget> m_search;
    std::unique_ptr<Corvane::CLogImportAndExportWidget> m_open;
};

TEST_F(LocalLogExportTest, ASearchListsTheAlarmsWithThumbnailsOrSaysThereAreNone)
{
    CLocalLogExport& frame = SearchOneComparison();
    ASSERT_EQ(Rows(frame)->rowCount(), 1);
    const QImage thumbnail = Rows(frame)->index(0, FcLog::PictureColumn).data(Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(thumbnail.size(), QSize(90, 90));
    EXPECT_EQ(Texts(frame, FcLog::DetailColumn), QStringList{"Matched"});

    SetRange(frame, kDay.addDays(3), kDay.addDays(4));
    Search(frame);
    EXPECT_EQ(Rows(frame)->rowCount(), 0);
    EXPECT_TRUE(ShownNotices().contains("There is no available results.")) << ShownNotices().join("|").toStdString();
}

TEST_F(LocalLogExportTest, OneCalendarMonthIsAcceptedAndASecondMoreRefused)
{
    AddFaceAlarms({Alarm(1, "In range", "")});
    CLocalLogExport& frame = Tool(true);
    Find<CorvaGUIToolkit::CComboBox>(frame, "m_pComBoxAlarmType")->setCurrentIndex(1);
    const QDateTime start(QDate(2026, 10, 31), QTime(0, 0));
    SetRange(frame, start, start.addMonths(1).addSecs(1));
    Search(frame);
    EXPECT_TRUE(ShownNotices().contains("Only support the log query within one month period."));
    EXPECT_EQ(Rows(frame)->rowCount(), 0);
    Dataloom::CInformationMgr().CloseAllNotices();

    SetRange(frame, start, start.addMonths(1));
    Search(frame);
    EXPECT_EQ(Rows(frame)->rowCount(), 1) << "31 October to 30 November, one month exactly";
}

TEST_F(LocalLogExportTest, MoreAlarmsThanTheLimitShowTheLimitAndSaySo)
{
    std::vector<FaceAlarm> alarms;
    for (int i = 0; i < 6; ++i)
        alarms.push_back(Alarm(i, "Alarm " + std::to_string(i), ""));
    AddFaceAlarms(alarms);
    CLocalLogExport& frame = Tool(true);
    frame.GetSearchObject()->SetLimits(2, 5);
    Find<CorvaGUIToolkit::CComboBox>(frame, "m_pComBoxAlarmType")->setCurrentIndex(1);
    SetRange(frame, kDay, kDay.addDays(1));
    Search(frame);
    EXPECT_EQ(Rows(frame)->rowCount(), 5);
    EXPECT_TRUE(ShownNotices().contains("Log Num outofMax."));
}

TEST_F(LocalLogExportTest, AnExportWritesThePicturesBesideTheFileAndOpenModeReadsTheSameBack)
{
    const std::string snap = ServePicture("http://ss/e/1", 64, 48);
    const std::string contrast = ServePicture("http://ss/e/2", 40, 40);
    AddFaceAlarms({Alarm(1, "a,b", "http://ss/e/1##http://ss/e/2"), Alarm(2, "plain", "http://ss/e/1")});
    CLocalLogExport& search = Tool(true);
    Find<CorvaGUIToolkit::CComboBox>(search, "m_pComBoxAlarmType")->setCurrentIndex(1);
    SetRange(search, kDay, kDay.addDays(1));
    Search(search);
    ASSERT_EQ(Rows(search)->rowCount(), 2);
    Screenshot("alarm-log-search", m_search.get());

    for (const char* name : {"alarms.csv", "alarms2.xml"}) {
        SCOPED_TRACE(name);
        const QString file = m_dir.filePath(name);
        ExportTo(search, file);
        EXPECT_TRUE(ShownNotices().contains("Export successful.")) << ShownNotices().join("|").toStdString();
        Dataloom::CInformationMgr().CloseAllNotices();

        const QDir pictures(m_dir.filePath(QFileInfo(name).completeBaseName()));
        const QStringList stored = pictures.entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(stored.size(), 3) << stored.join(",").toStdString();
        int snaps = 0;
        for (const QString& picture : stored) {
            EXPECT_TRUE(QUuid(picture.left(38)).isNull() == false) << picture.toStdString();
            QFile bytes(pictures.filePath(picture));
            ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
            const bool isSnap = picture.endsWith("_1.jpg");
            snaps += isSnap;
            EXPECT_EQ(bytes.readAll().toStdString(), isSnap ? snap : contrast) << "the served bytes";
        }
        EXPECT_EQ(snaps, 2);

        CLocalLogExport& open = Tool(false);
        Open(open, file);
        EXPECT_EQ(Texts(open, FcLog::DetailColumn), Texts(search, FcLog::DetailColumn));
        EXPECT_TRUE(Texts(open, FcLog::DetailColumn).contains("a,b"));
        EXPECT_EQ(Texts(open, FcLog::AlarmTimeColumn), Texts(search, FcLog::AlarmTimeColumn));
        const QImage thumbnail = Rows(open)->index(0, FcLog::PictureColumn).data(Qt::DecorationRole).value<QImage>();
        EXPECT_EQ(thumbnail.size(), QSize(90, 90));
        EXPECT_EQ(Rows(open)->index(0, FcLog::PictureColumn).data(Qt::DisplayRole), QVariant(QString()))
            << "the stored snapshot loaded";
    }
    m_search->hide();
    Screenshot("alarm-log-open", m_open.get());
}

TEST_F(LocalLogExportTest, FilesThatDoNotMatchAreRefusedAndPathsStayInTheirFolder)
{
    const QString header = "Snap Picture Path,Contrast Picture Path,Device IP,Device Name,Alarm Time,Alarm Type,Detail";
    QFile secret(m_dir.filePath("secret.jpg"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    const std::string jpeg = JpegPicture(30, 30);
    secret.write(jpeg.data(), qint64(jpeg.size()));
    secret.close();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("inner"));
    struct Case
    {
        const char* name;
        QString content;
        int rows;
    } const cases[] = {
        {"reordered header", "Contrast Picture Path,Snap Picture Path,Device IP,Device Name,Alarm Time,Alarm Type,"
                             "Detail\r\n,,1.2.3.4,Gate,2026-11-02 08:00:00,Face,x\r\n", 0},
        {"a header only", header + "\r\n", 0},
        {"a picture path out of the folder", header + "\r\n../secret.jpg,,1.2.3.4,Gate,2026-11-02 08:00:00,F,x\r\n",
         1},
        {"an old file's full-width comma", header + "\r\n,,1.2.3.4,Gate,2026-11-02 08:00:00,F,a\uFF0Cb\r\n", 1},
    };
    CLocalLogExport& open = Tool(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath("inner/log.csv");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content.toUtf8());
        file.close();
        Open(open, path);
        EXPECT_EQ(Rows(open)->rowCount(), c.rows);
        EXPECT_EQ(ShownBoxes().contains("Log File is not match!"), c.rows == 0);
        if (c.rows > 0) {
            EXPECT_EQ(Rows(open)->index(0, FcLog::PictureColumn).data(Qt::DisplayRole), QVariant())
                << "no picture outside the file's folder is read";
        }
        CloseBoxes();
    }
    EXPECT_EQ(Texts(open, FcLog::DetailColumn), QStringList{"a,b"});
    EXPECT_TRUE(Corvane::FcLogFile::PicturePath(m_dir.path() + "/inner/", "../secret.jpg").isEmpty());
    EXPECT_TRUE(Corvane::FcLogFile::PicturePath(m_dir.path() + "/inner/", "/etc/passwd").isEmpty());
    EXPECT_EQ(Corvane::FcLogFile::PicturePath(m_dir.path() + "/inner/", "log/x_1.jpg"),
              m_dir.path() + "/inner/log/x_1.jpg");
}

TEST_F(LocalLogExportTest, AWriterThatCannotMakeItsFolderLeavesTheOldFileWhole)
{
    const QString file = m_dir.filePath("alarms.xml");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old export");
    old.close();
    QFile blocker(m_dir.filePath("alarms"));  // a plain file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CorvaGUIToolkit::CTreeViewModel model(nullptr);
    model.SetColumnCount(FcLog::ColumnCount);
    CLogWriteWithPictureThread writer;
    writer.m_strFilePath = file;
    writer.m_pSourceModel = &model;
    QSignalSpy over(&writer, &CLogWriteWithPictureThread::SignalSendWriteOver);
    writer.start();
    writer.wait();
    QCoreApplication::processEvents();
    ASSERT_EQ(over.count(), 1);
    EXPECT_EQ(over.at(0).at(0).toInt(), 0);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old export")) << "nothing truncated before the folder step";
}

TEST_F(LocalLogExportTest, TheEnglishHeaderAndTheCurrentOneAreBothAccepted)
{
    const QStringList english{"Snap Picture Path", "Contrast Picture Path", "Device IP", "Device Name",
                              "Alarm Time",        "Alarm Type",            "Detail"};
    EXPECT_TRUE(Corvane::FcLogFile::IsHeader(english));
    EXPECT_TRUE(Corvane::FcLogFile::IsHeader(Corvane::FcLogFile::Header()));
    QStringList swapped = english;
    swapped.swapItemsAt(2, 3);
    EXPECT_FALSE(Corvane::FcLogFile::IsHeader(swapped));
    EXPECT_FALSE(Corvane::FcLogFile::IsHeader(english.mid(0, 6)));
}

TEST_F(LocalLogExportTest, APictureClickOpensTheDetailWindowWithTheServedPictures)
{
    ServePicture("http://ss/c/1", 80, 60);
    ServePicture("http://ss/c/2", 80, 60);
    AddFaceAlarms({Alarm(1, "Click me", "http://ss/c/1##http://ss/c/2")});
    CLocalLogExport& frame = Tool(true);
    Find<CorvaGUIToolkit::CComboBox>(frame, "m_pComBoxAlarmType")->setCurrentIndex(1);
    SetRange(frame, kDay, kDay.addDays(1));
    Search(frame);
    auto* view = Find<Corvane::CMutiPageWidgetEx>(frame, "pClientLogWidget")->GetTreeView();
    ASSERT_GT(view->model()->rowCount(), 0);
    emit view->SignalClicked(view->model()->index(0, FcLog::PictureColumn), CorvaGUIToolkit::CItemDataRole(0));
    auto* window = frame.findChild<Corvane::CFCAlarmPictureWidget*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetPictureSize(), QSize(427, 437));
    const QLabel* snap = window->findChild<QLabel*>("m_pLabelPic");
    EXPECT_EQ(snap->pixmap(Qt::ReturnByValue).size(), QSize(427, 437));
    EXPECT_TRUE(window->findChild<QWidget*>("m_pMatchPicFrame")->isVisibleTo(window));
    Screenshot("alarm-log-picture-window", window);
}

// The pictures beside an opened file are read whole: up to the bound they
// show, in the table and in the detail window; one past it in neither.
TEST_F(LocalLogExportTest, PicturesBesideAnOpenedFileShowUpToTheBound)
{
    const std::string jpeg = JpegPicture(64, 48);
    const qint64 bound = Corvane::OutsideFile::kMaxBytes;
    const struct
    {
        const char* what;
        qint64 size;
        bool shown;
    } cases[] = {
        {"a picture as it was written", qint64(jpeg.size()), true},
        {"a picture padded to the bound", bound, true},
        {"a picture padded a byte past it", bound + 1, false},
    };
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("log"));
    const QString path = m_dir.filePath("alarms.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Snap Picture Path,Contrast Picture Path,Device IP,Device Name,Alarm Time,Alarm Type,Detail\r\n"
               "log/snap.jpg,log/match.jpg,1.2.3.4,Gate,2026-11-02 08:00:00,Face,x\r\n");
    file.close();
    CLocalLogExport& open = Tool(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"log/snap.jpg", "log/match.jpg"}) {
            QFile picture(m_dir.filePath(name));
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
            picture.write(jpeg.data(), qint64(jpeg.size()));
            ASSERT_TRUE(picture.resize(c.size));
        }
        LogCapture log;
        Open(open, path);
        ASSERT_EQ(Rows(open)->rowCount(), 1);
        const QModelIndex cell = Rows(open)->index(0, FcLog::PictureColumn);
        EXPECT_EQ(cell.data(Qt::DisplayRole) == QVariant(QString()), c.shown) << "the snapshot's thumbnail";

        auto* view = Find<Corvane::CMutiPageWidgetEx>(open, "pClientLogWidget")->GetTreeView();
        emit view->SignalClicked(view->model()->index(0, FcLog::PictureColumn), CorvaGUIToolkit::CItemDataRole(0));
        auto* window = open.findChild<Corvane::CFCAlarmPictureWidget*>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(!window->findChild<QLabel*>("m_pLabelPic")->pixmap(Qt::ReturnByValue).isNull(), c.shown);
        EXPECT_EQ(window->findChild<QWidget*>("m_pMatchPicFrame")->isVisibleTo(window), c.shown);
        EXPECT_EQ(log.Contains("is larger than 67108864 bytes; not read."), !c.shown) << log.Text();
        window->hide();
    }
}


// Both windows at their fixed 1024x768 in the client's look with every
// condition shown and the longer alarm type chosen: each caption and time
// shows whole, so does the title "Client Log Lists" in its full height, and
// the conditions fit the window.
TEST_F(LocalLogExportTest, CaptionsAndTimesShowWholeInTheClientsLook)
{
    const ClientLook look;
    for (const bool search : {true, false}) {
        SCOPED_TRACE(search ? "search" : "open");
        CLocalLogExport& frame = Tool(search);
        QTest::mouseClick(Find<QToolButton>(frame, "m_pBtnMoreInfo"), Qt::LeftButton);
        auto* types = Find<CorvaGUIToolkit::CComboBox>(frame, "m_pComBoxAlarmType");
        types->setCurrentIndex(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(CutTexts(frame), "");
        const auto* title = Find<QLabel>(frame, "m_pLblInfo");
        EXPECT_GE(title->height(), title->sizeHint().height()) << "the title is cut at the bottom";
        const QWidget* conditions = Find<QWidget>(frame, "frame");
        EXPECT_LE(conditions->minimumSizeHint().width(), conditions->width());
        EXPECT_EQ(types->ShownText(), types->currentText());
    }
    Screenshot(QStringLiteral("alarm-log-search-client-look"), Tool(true).window());
}


// A search listed in the search window at its fixed size in the client's
// look: every header shows whole above its column, the pictures' too.
TEST_F(LocalLogExportTest, TheHeadersShowWholeAboveASearchInTheClientsLook)
{
    const ClientLook look;
    CLocalLogExport& frame = SearchOneComparison();
    ASSERT_EQ(Rows(frame)->rowCount(), 1);
    const QHeaderView* header = Find<Corvane::CMutiPageWidgetEx>(frame, "pClientLogWidget")->GetTreeView()->header();
    for (int column = FcLog::PictureColumn; column < FcLog::ColumnCount; ++column)
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    Screenshot(QStringLiteral("alarm-log-search-headers-client-look"), frame.window());
}

}  // namespace local_log_export_test
}  // namespace corvane::test
