// The vehicle search's page descriptor: its fixed identity, one page made by
// the first InitUi and kept, host calls that leave a page with results as it
// is, and no work that would hold up closing its tab.
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXInterface.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "VehicleSearchSiteFixture.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptorChecks.h"

namespace corvane::test {
namespace smart_picture_vehicle_qvix_interface_test {

using Corvane::CSmartPictureVehicleQVIXInterface;

class SmartPictureVehicleQVIXInterfaceTest : public VehicleSearchSiteFixture
{
};

TEST_F(SmartPictureVehicleQVIXInterfaceTest, NamesThePageInThePanelTabAndMenu)
{
    const CSmartPictureVehicleQVIXInterface descriptor;
    EXPECT_EQ(descriptor.GetFrameID(), QLatin1String("SmartPictureVehicleQVIX"));
    for (const QString& name : {descriptor.GetPanelName(), descriptor.GetTabName(), descriptor.GetMenuName()})
        EXPECT_EQ(name, QLatin1String("Vehicle Search"));
    EXPECT_EQ(descriptor.GetPanelDescription(), QLatin1String("Vehicle Recognition Pictures."));
    const struct
    {
        QPixmap shown;
        const char* path;
    } icons[] = {
        {descriptor.GetPanelIcon(), ":/Corvane/ControlPanel/Images/ControlPanel/VehicleSearch.png"},
        {descriptor.GetTabIcon(), ":/Corvane/Navigate/Images/Public/Component/Navigate/VehicleSearch.png"},
        {descriptor.GetMenuIcon(), ":/Corvane/Menu/Images/System/Menu/VehicleSearch.png"},
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.path);
        ASSERT_FALSE(icon.shown.isNull());
        EXPECT_TRUE(icon.shown.toImage() == QPixmap(QString::fromLatin1(icon.path)).toImage());
    }
}

TEST_F(SmartPictureVehicleQVIXInterfaceTest, TheFirstInitUiMakesThePageWhichTheDescriptorKeepsAndDeletes)
{
    QPointer<QWidget> page;
    {
        CSmartPictureVehicleQVIXInterface descriptor;
        EXPECT_EQ(descriptor.GetOperatorView(), nullptr);
        descriptor.InitUi();
        page = descriptor.GetOperatorView();
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), "Corvane::CSmartPictureVehicleQVIXDlg");
        EXPECT_EQ(page->parent(), nullptr);
        descriptor.InitUi();
        EXPECT_EQ(descriptor.GetOperatorView(), page) << "made once";

        // The host's calls never switch the page off, even with results on show.
        m_page.reset(static_cast<Corvane::CSmartPictureVehicleQVIXDlg*>(page.data()));
        m_page->findChild<corvane::CSmartImageSearchController*>()->SetPollInterval(1);
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(30);
        Search();
        ASSERT_EQ(Cells().size(), 25u);
        ExpectHostCallsKeepTheView(descriptor, page);
        EXPECT_EQ(Cells().size(), 25u);
        (void)m_page.release();
    }
    EXPECT_TRUE(page.isNull()) << "the descriptor deletes its page";
}

}  // namespace smart_picture_vehicle_qvix_interface_test
}  // namespace corvane::test
