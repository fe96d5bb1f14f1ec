// The face page's package exports: the page on show and, through the
// export-range dialog, any block of 1000 results.
#include <gtest/gtest.h>

#include <QComboBox>

#include "CorvaGUIToolkit/TableWidget.h"
#include "PackageExportSiteFixture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"

namespace Corvane {

class SmartPictureWndPackageTestAccess
{
public:
    static Featrix::FCRecognitionSearchDescriptionXML Description(CSmartPictureWnd& page)
    {
        return page.m_fcSearchDescription;
    }
};

}  // namespace Corvane

namespace corvane::test {
namespace smart_picture_wnd_package_test {

class SmartPictureWndPackageTest : public PackageExportSiteFixture
{
public:
    void SearchAllFaces(int seconds)
    {
        Page(Corvane::SmartPictureFace);
        SetSeconds(seconds);
        SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "EventType");
        SelectData(Child<QComboBox>("m_pComboBoxEventType"), "unlimit");
        CheckCameras({{"Picture Recorder", "P1"}});
        Search();
        ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
        m_page->show();
    }
};

TEST_F(SmartPictureWndPackageTest, ExportCurrentPageSavesThePackageOfThePageOnShow)
{
    SearchAllFaces(100);
    GoToPage(3);
    QTemporaryDir folder;
    CloseNotices();
    AnswerFolder(folder.path());
    Child<QAbstractButton>("m_pBtn_CurrentPage")->click();

    const Featrix::FCRecognitionSearchDescriptionXML description =
        Corvane::SmartPictureWndPackageTestAccess::Description(*m_page);
    const QStringList rows = PackageRows(folder.path());
    EXPECT_EQ(rows, DevicePackage(description, 50, 25)) << "page 3: from position 50, 25 results";
    EXPECT_NE(rows, DevicePackage(description, 0, 25));
    EXPECT_EQ(NoticesAfterTheEnd(), QStringList{"Exported."});
}

TEST_F(SmartPictureWndPackageTest, SegmentedExportOffersARowPerThousandResults)
{
    SearchAllFaces(1200);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Corvane::CExportPicture*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->TopLevelItemCount(), 2);
        EXPECT_EQ(table->GetText(1, 1), "1001-1200");
        dialog->reject();
    });
    Child<QAbstractButton>("m_pBtn_Download")->click();
}

}  // namespace smart_picture_wnd_package_test
}  // namespace corvane::test
