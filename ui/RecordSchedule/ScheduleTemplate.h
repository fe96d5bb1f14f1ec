#pragma once

#include <QObject>

#include "ui/RecordSchedule/ScheduleDbMgr.h"

class QWidget;

namespace Corvane {

// Opens the schedule-template editor for one schedule kind and carries its
// changes to the template store; tells the pages when template names changed.
// GUI thread.
class CScheduleTemplate : public QObject
{
    Q_OBJECT

public:
    explicit CScheduleTemplate(QWidget* parent);

    // index: a stored template 0 to 10 or the custom schedule (1000);
    // slotLimit: the segments a day the device takes.
    void ShowScheduleTemplateDlg(CScheduleDbMgr::ScheduleType type, CorvaGUIToolkit::TemplateType index, bool holiday,
                                 int slotLimit);
    // The next editor run shows this custom schedule and keeps the result
    // as the storage-server record schedule's custom one.
    void UseCustomTemplate(const CorvaGUIToolkit::ScheduleMap& schedule);

signals:
    void SignalUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);

private slots:
    void OnSaveTempModified();
    void OnSaveTempNameModified();

private:
    QWidget* m_pParentWidget = nullptr;
    CorvaGUIToolkit::ScheduleMap m_mapCustomTemplate;
    bool m_bUseCustomTemplate = false;
};

}  // namespace Corvane
