#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

namespace Corvane {

namespace {

const PageTexts kCountingPage{"Counting",
                              "CCountingInterface",
                              QT_TRANSLATE_NOOP("CCountingInterface", "Counting"),
                              QT_TRANSLATE_NOOP("CCountingInterface", "The statistical data to see the counting."),
                              ":/Corvane/ControlPanel/Images/ControlPanel/Counting.png",
                              ":/Corvane/Navigate/Images/Public/Component/Navigate/Counting.png",
                              ":/Corvane/Menu/Images/System/Menu/Counting.png"};

const PageTexts kPeopleCountingPage{
    "PeopleCounting",
    "CPeopleCountingInterface",
    QT_TRANSLATE_NOOP("CPeopleCountingInterface", "PeopleCounting"),
    QT_TRANSLATE_NOOP("CPeopleCountingInterface", "The statistical data to see the people counting."),
    ":/Corvane/ControlPanel/Images/ControlPanel/PeopleCounting.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/PeopleCounting.png",
    ":/Corvane/Menu/Images/System/Menu/PeopleCounting.png"};

}  // namespace

CCountingInterface::CCountingInterface() : CReportPageDescriptor(kCountingPage) {}

// Out of line, so that the class's vtable lives with the client alone.
CCountingInterface::~CCountingInterface() = default;

QWidget* CCountingInterface::MakePage() const
{
    return new CPeopleCountingDlg(true, nullptr);
}

CPeopleCountingInterface::CPeopleCountingInterface() : CReportPageDescriptor(kPeopleCountingPage) {}

CPeopleCountingInterface::~CPeopleCountingInterface() = default;

QWidget* CPeopleCountingInterface::MakePage() const
{
    return new CPeopleCountingDlg(false, nullptr);
}

}  // namespace Corvane
