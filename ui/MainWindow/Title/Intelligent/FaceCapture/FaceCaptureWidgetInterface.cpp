#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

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

CFaceCaptureWidgetInterface::CFaceCaptureWidgetInterface() : CReportPageDescriptor(kFaceCapturePage) {}

// Out of line, so that the class's vtable lives with the client alone.
CFaceCaptureWidgetInterface::~CFaceCaptureWidgetInterface() = default;

QWidget* CFaceCaptureWidgetInterface::MakePage() const
{
    return new CFaceCaptureWidget(nullptr);
}

}  // namespace Corvane
