#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"

namespace Corvane {

namespace {

const PageTexts kQueuePage{
    "WaitInLineDetection",
    "CWaitInLineDetectionInterface",
    QT_TRANSLATE_NOOP("CWaitInLineDetectionInterface", "Queue Management"),
    QT_TRANSLATE_NOOP("CWaitInLineDetectionInterface",
                      "Displaying the statistic of regional people amount and queue status."),
    ":/Corvane/ControlPanel/Images/ControlPanel/WaitInLineDetection.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/WaitInLineDetection.png",
    ":/Corvane/Menu/Images/System/Menu/WaitInLineDetection.png"};

}  // namespace

CWaitInLineDetectionInterface::CWaitInLineDetectionInterface() : CReportPageDescriptor(kQueuePage) {}

// Out of line, so that the class's vtable lives with the client alone.
CWaitInLineDetectionInterface::~CWaitInLineDetectionInterface() = default;

QWidget* CWaitInLineDetectionInterface::MakePage() const
{
    return new CWaitInLineDetectionDlg(nullptr);
}

}  // namespace Corvane
