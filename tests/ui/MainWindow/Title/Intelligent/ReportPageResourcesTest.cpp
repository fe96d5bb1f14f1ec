// The pictures the three report pages name, once their shared resources are
// registered: one missing leaves a blank button or menu entry in the page.
// The heat map's own pictures come with its widget, which registers them.
#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>

namespace Corvane {
namespace report_page_resources_test {

struct Picture
{
    const char* page;
    const char* path;
};

const Picture kPictures[] = {
    {"FaceCapture", ":/Corvane/Icon/Images/Public/Icon/BarChart.png"},
    {"FaceCapture", ":/Corvane/Icon/Images/Public/Icon/LineChart.png"},
    {"FaceCapture", ":/Corvane/Icon/Images/Public/Icon/ExportData.png"},
    {"FaceCapture", ":/Corvane/CutWnd/Images/Public/Icon/饼图图标.png"},
    {"RoadTraffic", ":/Corvane/Icon/Images/Public/Icon/ExportVehicleInfo.png"},
    {"RoadTraffic", ":/Corvane/Icon/Images/Public/Icon/export.png"},
    {"RoadTraffic", ":/Corvane/Button/Images/Public/Control/Button/PreviousSelected.png"},
    {"RoadTraffic", ":/Corvane/Button/Images/Public/Control/Button/NextSelected.png"},
    {"RoadTraffic", ":/Corvane/Menu/Images/System/Menu/SnapShot.png"},
    {"every page", ":/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png"},
    {"every page", ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif"},
    {"every page", ":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png"},
    {"every page", ":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png"},
};

TEST(ReportPageResourcesTest, EveryPictureThePagesNameLoadsOnceTheirResourcesAreRegistered)
{
    InitReportPageResources();
    InitReportPageResources();  // a second page registers nothing twice
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(std::string(picture.page) + " " + picture.path);
        QImageReader reader(QString::fromUtf8(picture.path));
        EXPECT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_FALSE(reader.read().isNull());
    }
}

}  // namespace report_page_resources_test
}  // namespace Corvane
