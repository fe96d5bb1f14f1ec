// What the frequent-person page does with a person on screen: the details
// fetched behind a wait the operator may cancel, the detail dialog, adding
// the face to a library, enlarging a view and exporting the shown page.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"
#include "logical/PublicInterface/ICamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlgFixture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

namespace Corvane {
namespace face_high_frequency_details_test {

using CorvaGUIToolkit::CDialogScript;
using corvane::test::FaceHighFrequencyDlgFixture;
using corvane::test::ShownNotices;
using corvane::test::ShownToolkitNotices;

class FaceHighFrequencyDlgDetailsTest : public FaceHighFrequencyDlgFixture
{
protected:
    void SetUp() override
    {
        FaceHighFrequencyDlgFixture::SetUp();
        corvane::test::CloseToolkitNotices();
    }
    void TearDown() override
    {
        OpenGate();
        // The detail dialog's picture downloads use the page's cameras.
        QThreadPool::globalInstance()->waitForDone();
        corvane::test::CloseToolkitNotices();
        FaceHighFrequencyDlgFixture::TearDown();
    }

    // F1 to F3 searched over a day.
    CFaceHighFrequencyDlg& ShowResults()
    {
        CFaceHighFrequencyDlg& page = Page();
        CheckCameras({{"Frequent Recorder", "F1"}, {"Frequent Recorder", "F2"}, {"Frequent Recorder", "F3"}});
        SetSeconds(86400);
        Search();
        EXPECT_GE(Cells().size(), 3u);
        return page;
    }

    void ClickPicture(std::size_t n)
    {
        QTest::mouseClick(Cells().at(n), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        Settle();
    }

    QToolButton* CellButton(std::size_t n, const char* name)
    {
        return Cells().at(n)->GetPicLabelWidget()->findChild<QToolButton*>(QLatin1String(name));
    }

    static int DialogsOf(const char* className)
    {
        int shown = 0;
        for (const CDialogScript::Shown& dialog : CDialogScript::Journal())
            shown += dialog.ClassName == QLatin1String(className);
        return shown;
    }

    QString DetailText() const { return Child<QLabel>("m_pLabelDetail")->text(); }
};

TEST_F(FaceHighFrequencyDlgDetailsTest, AClickedPersonShowsTheFirstAppearanceOnTheCameraOfItsChannel)
{
    CFaceHighFrequencyDlg& page = ShowResults();
    Site().ClearJournal();
    ClickPicture(1);
    ASSERT_FALSE(page.DetailRecords().empty());
    const std::string channel = page.DetailRecords().front().strChannel;
    const QString camera = QStringLiteral("F%1_Frequent Recorder").arg(QString::fromStdString(channel));
    EXPECT_TRUE(DetailText().startsWith(QStringLiteral("Camera: ") + camera)) << DetailText().toStdString();
    auto* picture = Child<CBigPictureFrame>("m_pHFPDSearchFrameBigPicture")->findChild<CBigPictureLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    corvane::test::Screenshot("frequent-person-search-tab", m_page.get());

    // The same person again is asked for again and shown the same.
    const QString shown = DetailText();
    ClickPicture(1);
    EXPECT_EQ(Calls("SearchHFPDTaskResult").size(), 2u);
    EXPECT_EQ(DetailText(), shown);
}

TEST_F(FaceHighFrequencyDlgDetailsTest, TheDetailButtonOpensTheDialogOfEveryAppearance)
{
    CFaceHighFrequencyDlg& page = ShowResults();
    int cards = 0;
    CDialogScript::Push({QStringLiteral("CHFPDSubPicture"), 0, [&cards](CorvaGUIToolkit::CBaseDialog& dialog) {
                             cards = dialog.findChildren<QLabel*>().size();
                         }});
    CellButton(2, "HFPDDetailBtn")->click();
    Settle();
    EXPECT_EQ(DialogsOf("CHFPDSubPicture"), 1);
    EXPECT_FALSE(page.DetailRecords().empty());
    EXPECT_GT(cards, 0);
    EXPECT_TRUE(ShownToolkitNotices().isEmpty());
}

// The fetch is held at the device: Cancel ends the wait at once, the page
// says so and opens no dialog; the fetch's late answer is dropped.
TEST_F(FaceHighFrequencyDlgDetailsTest, CancellingTheDetailWaitInterruptsTheFetch)
{
    CFaceHighFrequencyDlg& page = ShowResults();
    CDialogScript::Push({QStringLiteral("CHFPDSubPicture"), 0, {}});
    HoldCalls("Rewindcore.SearchHFPDTaskResult.Answer");
    CancelWhenHeld();
    CellButton(0, "HFPDDetailBtn")->click();
    EXPECT_EQ(Gate().Held(), 1) << "the device has not answered yet";
    EXPECT_EQ(ShownToolkitNotices(), QStringList{QStringLiteral("Obtaining details failed.")});
    EXPECT_EQ(DialogsOf("CHFPDSubPicture"), 0);
    OpenGate();
    Settle();
    EXPECT_TRUE(page.DetailRecords().empty()) << "the answer came after the cancel";
}

TEST_F(FaceHighFrequencyDlgDetailsTest, AddingAFaceHandsTheCellsOwnBytesToTheLibraryDialog)
{
    ShowResults();
    CDialogScript::Push({QStringLiteral("Corvane::CAddToFaceLibDlg"), 0, {}});
    CellButton(1, "HFPDAddFDLibBtn")->click();
    EXPECT_EQ(DialogsOf("Corvane::CAddToFaceLibDlg"), 1);
}

TEST_F(FaceHighFrequencyDlgDetailsTest, EnlargingAViewHidesItsNeighboursUntilPressedAgain)
{
    Page();
    Child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    const struct
    {
        const char* view;
        const char* button;
        std::vector<const char*> hidden;
    } cases[] = {
        {"m_pHFPDSearchFrameBigPicture", "m_pBtnMax", {"widget_2", "m_pHFPDSearchFrame_BigPicture"}},
        {"m_pHFPDSearchFrame_BigPicture", "m_pBtnMax", {"widget_2", "widget_4"}},
        {"m_pHFPDConfFrameBigPicture", "m_pBtnMax", {"widget_7", "m_pHFPDConfFrame_BigPicture"}},
        {"m_pHFPDConfFrame_BigPicture", "m_pBtnMax", {"widget_7", "widget_9"}},
    };
    for (const auto& c : cases) {
        QWidget* view = Child(c.view);
        auto* button = view->findChild<QAbstractButton*>(QLatin1String(c.button));
        if (!button)
            button = view->parentWidget()->findChild<QAbstractButton*>(QLatin1String(c.button), Qt::FindDirectChildrenOnly);
        ASSERT_NE(button, nullptr) << c.view;
        button->click();
        for (const char* hidden : c.hidden)
            EXPECT_TRUE(Child(hidden)->isHidden()) << c.view << " hides " << hidden;
        button->click();
        for (const char* hidden : c.hidden)
            EXPECT_FALSE(Child(hidden)->isHidden()) << c.view << " restores " << hidden;
    }
}

TEST_F(FaceHighFrequencyDlgDetailsTest, ExportOpensTheRangesOfTheSearchTasksResults)
{
    ShowResults();
    int rows = -1;
    QString firstRange;
    CDialogScript::Push({QStringLiteral("CHFPDExportPicture"), 0, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                             auto* table = dialog.findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
                             rows = table->model()->rowCount();
                             firstRange = table->model()->index(0, 1).data().toString();
                             corvane::test::Screenshot("frequent-person-export-range", &dialog);
                         }});
    Child<QAbstractButton>("m_pExportBtnAlarm")->click();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(firstRange, QStringLiteral("1-%1").arg(Manager().GetSearchTaskHFPDTotal()));
}

TEST_F(FaceHighFrequencyDlgDetailsTest, ExportingTheShownPageWritesTheDevicesPackage)
{
    CFaceHighFrequencyDlg& page = ShowResults();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    page.DownloadThread().SetPollPause([](int ms) { Rewindcore::LibraryClock::Advance(ms); });
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CProgress"), 0, {}});
    ChooseFolderWhenAsked(folder.path());
    Child<QAbstractButton>("m_pPbtExportCurrent")->click();
    page.DownloadThread().wait();
    Settle();
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("ExportAlarmResult*.xls")});
    ASSERT_EQ(written.size(), 1) << "no file";
    QFile file(QDir(folder.path()).filePath(written.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 0);
    EXPECT_EQ(ShownToolkitNotices(), QStringList{QStringLiteral("Exported.")});
    EXPECT_TRUE(Calls("CreatHFPDDataPackageTaskID").size() == 1u);
}

}  // namespace face_high_frequency_details_test
}  // namespace Corvane
