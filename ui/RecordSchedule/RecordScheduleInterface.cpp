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
{
    InitRecordScheduleResources();
}

CRecordScheduleInterface::~CRecordScheduleInterface()
{
    delete m_pOperatorView;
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
    return m_pOperatorView;
}

void CRecordScheduleInterface::InitUi()
{
    if (!m_pOperatorView)
        m_pOperatorView = new CRecordSchedule(nullptr);
}

void CRecordScheduleInterface::UpdateAfterSwitchUser()
{
    if (m_pOperatorView)
        m_pOperatorView->UpdateAfterSwitchUser();
}

bool CRecordScheduleInterface::IsWorking() const
{
    return m_pOperatorView && m_pOperatorView->IsWorking();
}

}  // namespace Corvane
