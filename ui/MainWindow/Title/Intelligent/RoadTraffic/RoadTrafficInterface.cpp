#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"

#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"

namespace Corvane {

namespace {

const PageTexts kRoadTrafficPage{"RoadTraffic",
                                 "CRoadTrafficInterface",
                                 QT_TRANSLATE_NOOP("CRoadTrafficInterface", "Road Traffic"),
                                 QT_TRANSLATE_NOOP("CRoadTrafficInterface", "Road Traffic Data Statistics."),
                                 ":/Corvane/ControlPanel/Images/ControlPanel/RoadTraffic.png",
                                 ":/Corvane/Navigate/Images/Public/Component/Navigate/RoadTraffic.png",
                                 ":/Corvane/Menu/Images/System/Menu/RoadTraffic.png"};

}  // namespace

CRoadTrafficInterface::CRoadTrafficInterface() : CReportPageDescriptor(kRoadTrafficPage) {}

// Out of line, so that the class's vtable lives with the client alone.
CRoadTrafficInterface::~CRoadTrafficInterface() = default;

QWidget* CRoadTrafficInterface::MakePage() const
{
    return new CRoadTrafficDlg(nullptr);
}

}  // namespace Corvane
