#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"

#include "ui/MainWindow/PageTexts.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"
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

CRoadTrafficInterface::CRoadTrafficInterface()
{
    InitReportPageResources();
}

CRoadTrafficInterface::~CRoadTrafficInterface()
{
    delete m_pRoadTrafficDlg.data();
}

QString CRoadTrafficInterface::GetFrameID() const
{
    return kRoadTrafficPage.FrameID();
}

QString CRoadTrafficInterface::GetPanelName() const
{
    return kRoadTrafficPage.Translate(kRoadTrafficPage.name);
}

QString CRoadTrafficInterface::GetPanelDescription() const
{
    return kRoadTrafficPage.Translate(kRoadTrafficPage.description);
}

QPixmap CRoadTrafficInterface::GetPanelIcon() const
{
    return PageTexts::Picture(kRoadTrafficPage.panelIcon);
}

QString CRoadTrafficInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CRoadTrafficInterface::GetTabIcon() const
{
    return PageTexts::Picture(kRoadTrafficPage.tabIcon);
}

QString CRoadTrafficInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CRoadTrafficInterface::GetMenuIcon() const
{
    return PageTexts::Picture(kRoadTrafficPage.menuIcon);
}

QWidget* CRoadTrafficInterface::GetOperatorView() const
{
    return m_pRoadTrafficDlg.data();
}

void CRoadTrafficInterface::InitUi()
{
    if (!m_pRoadTrafficDlg)
        m_pRoadTrafficDlg = new CRoadTrafficDlg(nullptr);
}

}  // namespace Corvane
