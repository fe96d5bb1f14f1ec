#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include <QCoreApplication>
#include <QPixmap>

#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"

namespace Corvane {

namespace {

QString PanelText(const char* text)
{
    return QCoreApplication::translate("CRecordScheduleInterface", text);
}

}  // namespace

CRecordScheduleInterface::CRecordScheduleInterface()
    : m_page([] { return new CRecordSchedule(nullptr); },
             [](QWidget* page) { static_cast<CRecordSchedule*>(page)->UpdateAfterSwitchUser(); })
{
    InitRecordScheduleResources();
}

CRecordScheduleInterface::~CRecordScheduleInterface() = default;

CRecordSchedule* CRecordScheduleInterface::View() const
{
    return static_cast<CRecordSchedule*>(m_page.Built());
}

QString CRecordScheduleInterface::GetFrameID() const
{
    return QStringLiteral("RecordSchedule");
}

QString CRecordScheduleInterface::GetPanelName() const
{
    return PanelText(QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Record Schedule"));
}

QString CRecordScheduleInterface::GetPanelDescription() const
{
    return PanelText(
        QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Configure the recording schedule and related parameters."));
}

QPixmap CRecordScheduleInterface::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/RecordSchedule.png"));
}

QString CRecordScheduleInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CRecordScheduleInterface::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Navigate/Images/Public/Component/Navigate/RecordSchedule.png"));
}

QString CRecordScheduleInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CRecordScheduleInterface::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Menu/Images/System/Menu/RecordSchedule.png"));
}

QWidget* CRecordScheduleInterface::GetOperatorView() const
{
    return m_page.View();
}

void CRecordScheduleInterface::InitUi()
{
    m_page.Want();
}

void CRecordScheduleInterface::UpdateAfterSwitchUser()
{
    m_page.SwitchUser();
}

bool CRecordScheduleInterface::IsWorking() const
{
    const CRecordSchedule* view = View();
    return view && view->IsWorking();
}

}  // namespace Corvane
