// The report pages' descriptors as the page host and the plug-ins use them:
// one table, since the family differs only in texts, icons and page class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptorChecks.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"

namespace Corvane {
namespace report_page_descriptors_test {

struct Descriptor
{
    std::function<std::unique_ptr<corvane::IAbstractWidget>()> make;
    const char* frameID;
    const char* name;
    const char* description;
    const char* panelIcon;
    const char* tabIcon;
    const char* menuIcon;
    const char* pageClass;
    const char* workInfo = "";
};

template <class T>
std::unique_ptr<corvane::IAbstractWidget> Make()
{
    return std::make_unique<T>();
}

const Descriptor kDescriptors[] = {
    {Make<CHeatMapWidgetInterface>, "HeatMap", "HeatMap", "The statistical data to see the heat.",
     ":/Corvane/ControlPanel/Images/ControlPanel/HeatMap.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/HeatMap.png", ":/Corvane/Menu/Images/System/Menu/HeatMap.png",
     "Corvane::CHeatMapWidget"},
    {Make<CRoadTrafficInterface>, "RoadTraffic", "Road Traffic", "Road Traffic Data Statistics.",
     ":/Corvane/ControlPanel/Images/ControlPanel/RoadTraffic.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/RoadTraffic.png",
     ":/Corvane/Menu/Images/System/Menu/RoadTraffic.png", "Corvane::CRoadTrafficDlg"},
    {Make<CFaceCaptureWidgetInterface>, "FaceCapture", "FaceCapture", "The statistical data to see the Face Capture.",
     ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png",
     ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png",
     ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png", "Corvane::CFaceCaptureWidget"},
    {Make<CCountingInterface>, "Counting", "Counting", "The statistical data to see the counting.",
     ":/Corvane/ControlPanel/Images/ControlPanel/Counting.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/Counting.png",
     ":/Corvane/Menu/Images/System/Menu/Counting.png", "Corvane::CPeopleCountingDlg"},
    {Make<CPeopleCountingInterface>, "PeopleCounting", "PeopleCounting",
     "The statistical data to see the people counting.",
     ":/Corvane/ControlPanel/Images/ControlPanel/PeopleCounting.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/PeopleCounting.png",
     ":/Corvane/Menu/Images/System/Menu/PeopleCounting.png", "Corvane::CPeopleCountingDlg"},
    {Make<CWaitInLineDetectionInterface>, "WaitInLineDetection", "Queue Management",
     "Displaying the statistic of regional people amount and queue status.",
     ":/Corvane/ControlPanel/Images/ControlPanel/WaitInLineDetection.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/WaitInLineDetection.png",
     ":/Corvane/Menu/Images/System/Menu/WaitInLineDetection.png", "Corvane::CWaitInLineDetectionDlg"},
    {Make<CFaceCheckInInterface>, "FaceCheckIn", "Face Recognition Check-in",
     "Displaying the attendance records checked in/out by face recognition.",
     ":/Corvane/ControlPanel/Images/ControlPanel/FaceCheckIn.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/FaceCheckIn.png",
     ":/Corvane/Menu/Images/System/Menu/FaceCheckIn.png", "Corvane::CFaceCheckInDlg",
     "The live view is in process."},
    {Make<CFaceHighFrequencyInterface>, "FaceHighFrequencyAlarm", "Frequently Appeared Person",
     "Showing the detected frequently appeared persons.", ":/Corvane/ControlPanel/Images/ControlPanel/HFPD.png",
     ":/Corvane/Navigate/Images/Public/Component/Navigate/HFPD.png", ":/Corvane/Menu/Images/System/Menu/HFPD.png",
     "Corvane::CFaceHighFrequencyDlg", "The live view is in process."},
};

class ReportPageDescriptorsTest : public ::testing::TestWithParam<Descriptor>
{
protected:
    // The pages' tree and managers stay with the application: the test is that here.
    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::ReleaseInstance();
    }
};

void PrintTo(const Descriptor& descriptor, std::ostream* out)
{
    *out << descriptor.frameID;
}

QImage Picture(const char* path)
{
    return QPixmap(QString::fromLatin1(path)).toImage();
}

TEST_P(ReportPageDescriptorsTest, NamesTheReportInTheControlPanelTabAndMenu)
{
    const Descriptor& d = GetParam();
    const std::unique_ptr<corvane::IAbstractWidget> page = d.make();
    EXPECT_EQ(page->GetFrameID(), QLatin1String(d.frameID));
    EXPECT_EQ(page->GetPanelName(), QLatin1String(d.name));
    EXPECT_EQ(page->GetTabName(), QLatin1String(d.name));
    EXPECT_EQ(page->GetMenuName(), QLatin1String(d.name));
    EXPECT_EQ(page->GetPanelDescription(), QLatin1String(d.description));

    // The pictures are the resources named, and those exist.
    const struct
    {
        QPixmap shown;
        const char* path;
    } icons[] = {
        {page->GetPanelIcon(), d.panelIcon}, {page->GetTabIcon(), d.tabIcon}, {page->GetMenuIcon(), d.menuIcon}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.path);
        ASSERT_FALSE(icon.shown.isNull());
        EXPECT_TRUE(icon.shown.toImage() == Picture(icon.path));
    }
}

TEST_P(ReportPageDescriptorsTest, TheFirstInitUiBuildsThePageOnceAndTheDescriptorDeletesIt)
{
    const Descriptor& d = GetParam();
    std::unique_ptr<corvane::IAbstractWidget> descriptor = d.make();
    EXPECT_EQ(descriptor->GetOperatorView(), nullptr) << "no page before InitUi";

    descriptor->InitUi();
    QPointer<QWidget> page = descriptor->GetOperatorView();
    ASSERT_FALSE(page.isNull());
    EXPECT_STREQ(page->metaObject()->className(), d.pageClass);
    EXPECT_EQ(page->parent(), nullptr);
    descriptor->InitUi();
    EXPECT_EQ(descriptor->GetOperatorView(), page.data()) << "a second InitUi builds no second page";

    corvane::test::ExpectHostCallsKeepTheView(*descriptor, page.data(), QString::fromLatin1(d.workInfo));

    descriptor.reset();
    EXPECT_TRUE(page.isNull()) << "the descriptor owns its page";
}

// A tab's window that goes first takes the page along; the descriptor then
// neither hands out nor deletes a dead page, and builds a new one on request.
TEST_P(ReportPageDescriptorsTest, APageThatWentWithItsWindowIsNotUsedAgain)
{
    std::unique_ptr<corvane::IAbstractWidget> descriptor = GetParam().make();
    descriptor->InitUi();
    auto* window = new QWidget;
    descriptor->GetOperatorView()->setParent(window);
    delete window;

    EXPECT_EQ(descriptor->GetOperatorView(), nullptr);
    descriptor->InitUi();
    EXPECT_NE(descriptor->GetOperatorView(), nullptr);
}

// The two people-counting entries build the same page, "Counting" searching
// with the smart-capability flag and "PeopleCounting" without.
TEST(PeopleCountingDescriptorsTest, OnlyTheCountingPageSearchesWithTheSmartFlag)
{
    CCountingInterface counting;
    CPeopleCountingInterface peopleCounting;
    counting.InitUi();
    peopleCounting.InitUi();
    const auto* countingPage = qobject_cast<CPeopleCountingDlg*>(counting.GetOperatorView());
    const auto* peopleCountingPage = qobject_cast<CPeopleCountingDlg*>(peopleCounting.GetOperatorView());
    ASSERT_NE(countingPage, nullptr);
    ASSERT_NE(peopleCountingPage, nullptr);
    EXPECT_TRUE(countingPage->HasSmartCapability());
    EXPECT_FALSE(peopleCountingPage->HasSmartCapability());
    CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::ReleaseInstance();
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportPageDescriptorsTest, ::testing::ValuesIn(kDescriptors),
                         [](const ::testing::TestParamInfo<Descriptor>& info) {
                             return std::string(info.param.frameID);
                         });

}  // namespace report_page_descriptors_test
}  // namespace Corvane
