#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"

#include "ui/MainWindow/PageTexts.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

namespace Corvane {

namespace {

const PageTexts kFaceCapturePage{
    "FaceCapture",
    "CFaceCaptureWidgetInterface",
    QT_TRANSLATE_NOOP("CFaceCaptureWidgetInterface", "FaceCapture"),
    QT_TRANSLATE_NOOP("CFaceCaptureWidgetInterface", "The statistical data to see the Face Capture."),
    ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png",
    ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png",
    ":/Corvane/ControlPanel/Images/ControlPanel/FaceCapture.png"};

}  // namespace

CFaceCaptureWidgetInterface::CFaceCaptureWidgetInterface()
{
    InitReportPageResources();
}

CFaceCaptureWidgetInterface::~CFaceCaptureWidgetInterface()
{
    delete m_pFaceCaptureWidget.data();
}

QString CFaceCaptureWidgetInterface::GetFrameID() const
{
    return kFaceCapturePage.FrameID();
}

QString CFaceCaptureWidgetInterface::GetPanelName() const
{
    return kFaceCapturePage.Translate(kFaceCapturePage.name);
}

QString CFaceCaptureWidgetInterface::GetPanelDescription() const
{
    return kFaceCapturePage.Translate(kFaceCapturePage.description);
}

QPixmap CFaceCaptureWidgetInterface::GetPanelIcon() const
{
    return PageTexts::Picture(kFaceCapturePage.panelIcon);
}

QString CFaceCaptureWidgetInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CFaceCaptureWidgetInterface::GetTabIcon() const
{
    return PageTexts::Picture(kFaceCapturePage.tabIcon);
}

QString CFaceCaptureWidgetInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CFaceCaptureWidgetInterface::GetMenuIcon() const
{
    return PageTexts::Picture(kFaceCapturePage.menuIcon);
}

QWidget* CFaceCaptureWidgetInterface::GetOperatorView() const
{
    return m_pFaceCaptureWidget.data();
}

void CFaceCaptureWidgetInterface::InitUi()
{
    if (!m_pFaceCaptureWidget)
        m_pFaceCaptureWidget = new CFaceCaptureWidget(nullptr);
}

}  // namespace Corvane
