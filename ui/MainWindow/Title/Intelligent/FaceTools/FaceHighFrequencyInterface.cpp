#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyInterface.h"

#include <QCoreApplication>

#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceToolsResources.h"

namespace Corvane {

namespace {

const PageTexts kFrequentPersonPage{
    "FaceHighFrequencyAlarm",
    "CFaceHighFrequencyInterface",
    QT_TRANSLATE_NOOP("CFaceHighFrequencyInterface", "Frequently Appeared Person"),
    QT_TRANSLATE_NOOP("CFaceHighFrequencyInterface", "Showing the detected frequently appeared persons."),
    ":/Corvane/ControlPanel/Images/ControlPanel/HFPD.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/HFPD.png",
    ":/Corvane/Menu/Images/System/Menu/HFPD.png"};

}  // namespace

CFaceHighFrequencyInterface::CFaceHighFrequencyInterface() : CReportPageDescriptor(kFrequentPersonPage)
{
    InitFaceToolsResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CFaceHighFrequencyInterface::~CFaceHighFrequencyInterface() = default;

QString CFaceHighFrequencyInterface::GetWorkInfomation() const
{
    return QCoreApplication::translate("CFaceHighFrequencyInterface", "The live view is in process.");
}

QWidget* CFaceHighFrequencyInterface::MakePage() const
{
    return new CFaceHighFrequencyDlg(nullptr);
}

}  // namespace Corvane
