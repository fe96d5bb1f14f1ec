#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"

#include <QCoreApplication>

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"

namespace Corvane {

namespace {

const PageTexts kCheckInPage{
    "FaceCheckIn",
    "CFaceCheckInInterface",
    QT_TRANSLATE_NOOP("CFaceCheckInInterface", "Face Recognition Check-in"),
    QT_TRANSLATE_NOOP("CFaceCheckInInterface",
                      "Displaying the attendance records checked in/out by face recognition."),
    ":/Corvane/ControlPanel/Images/ControlPanel/FaceCheckIn.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/FaceCheckIn.png",
    ":/Corvane/Menu/Images/System/Menu/FaceCheckIn.png"};

}  // namespace

CFaceCheckInInterface::CFaceCheckInInterface() : CReportPageDescriptor(kCheckInPage) {}

// Out of line, so that the class's vtable lives with the client alone.
CFaceCheckInInterface::~CFaceCheckInInterface() = default;

QString CFaceCheckInInterface::GetWorkInfomation() const
{
    return QCoreApplication::translate("CFaceCheckInInterface", "The live view is in process.");
}

QWidget* CFaceCheckInInterface::MakePage() const
{
    return new CFaceCheckInDlg(nullptr);
}

}  // namespace Corvane
