#include "ui/RecordSchedule/ScheduleTemplate.h"

#include <QWidget>

#include "CorvaGUIToolkit/ScheduleWidget.h"

namespace Corvane {

namespace {

constexpr int kStoredTemplates = 11;

int EditorOption(CScheduleDbMgr::ScheduleType type)
{
    switch (type) {
        case CScheduleDbMgr::RecordSchedule:
            return CorvaGUIToolkit::ScheduleWidget::RecordOption;
        case CScheduleDbMgr::CaptureSchedule:
            return CorvaGUIToolkit::ScheduleWidget::CaptureOption;
        default:
            return CorvaGUIToolkit::ScheduleWidget::EventOption;
    }
}

}  // namespace

CScheduleTemplate::CScheduleTemplate(QWidget* parent) : QObject(parent), m_pParentWidget(parent) {}

void CScheduleTemplate::UseCustomTemplate(const CorvaGUIToolkit::ScheduleMap& schedule)
{
    m_mapCustomTemplate = schedule;
    m_bUseCustomTemplate = true;
}

void CScheduleTemplate::ShowScheduleTemplateDlg(CScheduleDbMgr::ScheduleType type, CorvaGUIToolkit::TemplateType index,
                                                bool holiday, int slotLimit)
{
    if (type > CScheduleDbMgr::UnattendedBaggage || index < 0 ||
        (index >= kStoredTemplates && index != CorvaGUIToolkit::kCustomTemplate)) {
        return;
    }
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    CorvaGUIToolkit::ScheduleWidget editor(EditorOption(type), holiday, m_pParentWidget);
    editor.SetMaxItemNum(slotLimit);
    editor.AddScheduleTemplate(store->LoadTempFromDatabase(type, holiday));
    editor.SetTemplateName(store->GetAllTemplateNames(type));
    if (m_bUseCustomTemplate)
        editor.SetRecordParameters(CorvaGUIToolkit::kCustomTemplate, m_mapCustomTemplate);
    else if (index == CorvaGUIToolkit::kCustomTemplate)
        editor.SetRecordParameters(CorvaGUIToolkit::kCustomTemplate, store->CustomTemplateData(type));
    else
        editor.SetCurrentTemplate(index);
    connect(&editor, &CorvaGUIToolkit::ScheduleWidget::SignalSaveTemplateModified, this,
            &CScheduleTemplate::OnSaveTempModified);
    connect(&editor, &CorvaGUIToolkit::ScheduleWidget::SignalSaveTempNameModified, this,
            &CScheduleTemplate::OnSaveTempNameModified);
    if (editor.exec() == 1 && editor.GetCurrentTemplate() == CorvaGUIToolkit::kCustomTemplate) {
        store->SetCustomTemplateData(m_bUseCustomTemplate ? CScheduleDbMgr::StorageServerRecord : type,
                                     editor.GetRecordParameters());
    }
    m_bUseCustomTemplate = false;
}

void CScheduleTemplate::OnSaveTempModified()
{
    auto* editor = qobject_cast<CorvaGUIToolkit::ScheduleWidget*>(sender());
    if (!editor)
        return;
    QList<CorvaGUIToolkit::ScheduleMap> templates;
    QList<bool> modified;
    editor->GetModifiedTempData(&templates, &modified);
    CScheduleDbMgr::Instance()->SaveTempToDatabase(templates, modified);
}

void CScheduleTemplate::OnSaveTempNameModified()
{
    auto* editor = qobject_cast<CorvaGUIToolkit::ScheduleWidget*>(sender());
    if (!editor)
        return;
    QList<QString> names;
    QList<bool> modified;
    editor->GetModifiedTempName(&names, &modified);
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    store->SaveTempNameToDatabase(names, modified);
    emit SignalUpdateTempName(store->CurrentScheduleType());
}

}  // namespace Corvane
