// Snapshots, the operator's name for a custom snapshot, and manual recording.
#include "LiveViewControllerFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaPlayWindow/controller/LiveView/CustomCaptureDialog.h"

namespace live_view_capture_test {

using namespace live_view_test;

class LiveViewCaptureTest : public LiveViewControllerTest
{
protected:
    // Everything below the temporary folder, as paths relative to it.
    QStringList AllFiles() const
    {
        QStringList files;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_dir.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // A picture on the screen to take.
    void Showing()
    {
        Started();
        Advance(kFrameMs);
    }

    // The custom snapshot's dialog answered by typing the name and pressing
    // the button; the tool tip it showed, if any.
    // Without a name the one offered is kept.
    QString CustomSnapshotNamed(const std::optional<QString>& name, bool confirm = true)
    {
        QString tip;
        CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("CorvaPlayWindow::CCustomCaptureDialog"),
                                              QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                                  auto& bottom =
                                                      static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog);
                                                  QLineEdit* edit = dialog.findChild<QLineEdit*>("m_pEditName");
                                                  ASSERT_NE(edit, nullptr);
                                                  if (name)
                                                      edit->setText(*name);
                                                  (confirm ? bottom.GetConfirmBtn() : bottom.GetCancelBtn())->click();
                                                  tip = QToolTip::text();
                                              }});
        m_bAccepted = Controller().CustomSnapshot();
        return tip;
    }

    std::vector<int> SnapshotEntries() const
    {
        std::vector<int> entries;
        for (const corvane::OperationLogStruct& entry : m_log.operations) {
            if (entry.LogType == 204)
                entries.push_back(entry.LogType);
        }
        return entries;
    }

    bool m_bAccepted = false;
};

TEST_F(LiveViewCaptureTest, ASnapshotIsSavedShownAndLoggedOnce)
{
    Showing();
    ASSERT_TRUE(Controller().Snapshot());
    const QStringList files = AllFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().startsWith("snapshots/"));
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 204}));
    EXPECT_EQ(QString::fromStdString(Controller().GetPreview()->GetLastSnapshotPath()), m_dir.filePath(files.front()));
}

TEST_F(LiveViewCaptureTest, EveryCaptureNeedsAPreviewAndItsRight)
{
    struct Case
    {
        const char* what;
        bool preview;
        std::set<Type> granted;
    };
    const Case cases[] = {
        {"no preview", false, AllRights()},
        {"no snapshot right", true, {Type(1), Type(4), Type(10), Type(200)}},
        {"no recording right", true, {Type(1), Type(3), Type(10), Type(200)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_controller.reset();
        m_log.operations.clear();
        if (c.preview)
            Showing();
        m_users.granted = c.granted;
        const bool snapshot = c.granted.count(Type(3)) != 0;
        EXPECT_EQ(Controller().Snapshot(), c.preview && snapshot);
        EXPECT_EQ(Controller().StartManualRecord(), c.preview && c.granted.count(Type(4)) != 0);
        Controller().StopManualRecord();
        Advance(kFrameMs);
        const std::size_t starts = c.preview ? 1 : 0;
        EXPECT_EQ(m_log.operations.size() - starts,
                  std::size_t(c.preview && snapshot ? 1 : 0) + (c.preview && c.granted.count(Type(4)) ? 2 : 0));
        Controller().StopLiveView();
    }
}

TEST_F(LiveViewCaptureTest, ACustomNameGetsTheSnapshotExtension)
{
    const QString sixtyFour(64, QLatin1Char('n'));
    struct Case
    {
        const char* what;
        QString typed;
        bool bitmaps;
        QString saved;
    };
    const Case cases[] = {
        {"a plain name", "gate", false, "gate.jpg"},
        {"a bitmap name", "gate", true, "gate.bmp"},
        {"a name with the extension", "gate.jpg", false, "gate.jpg"},
        {"an extension in other case", "gate.JPG", false, "gate.JPG.jpg"},
        {"a name of 64 bytes", sixtyFour, false, QString(60, QLatin1Char('n')) + ".jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_controller.reset();
        m_log.operations.clear();
        m_system.config.pictureType =
            c.bitmaps ? corvane::ISystemConfig::kSnapshotBMP : corvane::ISystemConfig::kSnapshotJPEG;
        Showing();
        EXPECT_TRUE(CustomSnapshotNamed(c.typed).isEmpty());
        EXPECT_TRUE(m_bAccepted);
        const QString saved = m_dir.filePath("snapshots/" + c.saved);
        EXPECT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();
        EXPECT_EQ(QString::fromStdString(Controller().GetPreview()->GetLastSnapshotPath()), saved);
        EXPECT_EQ(SnapshotEntries().size(), 1u);
        QFile::remove(saved);
        Controller().StopLiveView();
    }
}

TEST_F(LiveViewCaptureTest, ANameThatLeavesTheSnapshotFolderIsRefused)
{
    Showing();
    int pictures = 0;
    for (const QString& name : {QStringLiteral("../gate"), QStringLiteral("sub/gate"), QStringLiteral("..\\gate"),
                                QStringLiteral(".."), QStringLiteral("/tmp/gate")}) {
        SCOPED_TRACE(name.toStdString());
        const QString tip = CustomSnapshotNamed(name);
        EXPECT_FALSE(tip.isEmpty()) << "the operator is told";
        EXPECT_FALSE(m_bAccepted);
        ++pictures;
        const QStringList files = AllFiles();
        EXPECT_EQ(files.size(), pictures) << "each picture stays where the library put it";
        for (const QString& file : files)
            EXPECT_TRUE(file.startsWith("snapshots/Gate_")) << file.toStdString();
        EXPECT_TRUE(SnapshotEntries().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("gate.jpg"))) << "nothing beside the snapshot folder";
}

TEST_F(LiveViewCaptureTest, ATakenNameIsAskedAgainAndTheOtherFileKept)
{
    Showing();
    {
        QFile other(m_dir.filePath("snapshots/gate.jpg"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("an earlier picture");
    }
    EXPECT_EQ(CustomSnapshotNamed("gate"), "The file already exists. Please modify your name!");
    EXPECT_FALSE(m_bAccepted);
    QFile other(m_dir.filePath("snapshots/gate.jpg"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("an earlier picture"));
    EXPECT_EQ(AllFiles().size(), 2) << "the new picture stays under its own name";
}

TEST_F(LiveViewCaptureTest, RefusedNamesKeepThePictureCancelDeletesIt)
{
    Showing();
    EXPECT_TRUE(CustomSnapshotNamed(QString()).startsWith("Input cannot be empty."));
    EXPECT_FALSE(m_bAccepted);
    EXPECT_TRUE(CustomSnapshotNamed(QString(65, QLatin1Char('n'))).startsWith("Input cannot exceed 64 characters."));
    EXPECT_FALSE(m_bAccepted);
    EXPECT_EQ(AllFiles().size(), 2) << "each refused name leaves its picture under the library's name";

    CustomSnapshotNamed(std::nullopt);
    EXPECT_TRUE(m_bAccepted) << "the offered name is kept as it is";
    EXPECT_EQ(AllFiles().size(), 3);
    EXPECT_EQ(SnapshotEntries().size(), 1u);

    CustomSnapshotNamed(QStringLiteral("ignored"), false);
    EXPECT_FALSE(m_bAccepted);
    EXPECT_EQ(AllFiles().size(), 3) << "a cancelled snapshot leaves no picture";
    EXPECT_EQ(SnapshotEntries().size(), 1u);
}

TEST_F(LiveViewCaptureTest, ARecordingIsLoggedOnceWhenItsFileIsFinished)
{
    Showing();
    ASSERT_TRUE(Controller().StartManualRecord());
    EXPECT_TRUE(Controller().StartManualRecord()) << "already recording";
    EXPECT_EQ(Controller().GetRecordType(), CLiveViewController::ManualRecord);
    Advance(5 * kFrameMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200}));
    Controller().StopManualRecord();
    Advance(0);
    EXPECT_EQ(Controller().GetRecordType(), CLiveViewController::StopRecord);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 205, 206}));
    Controller().StopManualRecord();
    Controller().StopLiveView();
    Advance(kFrameMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 205, 206, 201}));
}

}  // namespace live_view_capture_test
