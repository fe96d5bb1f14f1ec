#include "ui/EventManagement/ArmScheduleCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace Corvane {

void FillTemplateNames(QComboBox& combo, CScheduleDbMgr::ScheduleType type)
{
    const int count = combo.count();
    const QList<QString> names = CScheduleDbMgr::Instance()->GetAllTemplateNames(type);
    for (int i = 0; i < names.size(); ++i) {
        if (count == 0)
            combo.insertItem(i, names[i], i);
        else
            combo.setItemText(i, names[i]);
    }
    const QString custom = QCoreApplication::translate("QObject", "Custom");
    if (count == 0)
        combo.insertItem(names.size(), custom, CorvaGUIToolkit::kCustomTemplate);
    else
        combo.setItemText(names.size(), custom);
}

void ShowArmSchedule(QComboBox& combo, CScheduleDbMgr::ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule,
                     int segmentsPerDay)
{
    FillTemplateNames(combo, type);
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    store->SetCustomTemplateData(type, CorvaGUIToolkit::ScheduleMap());
    const int index = store->GetTemplateType(schedule, segmentsPerDay);
    if (index != CorvaGUIToolkit::kCustomTemplate) {
        combo.setCurrentIndex(index);
        return;
    }
    {
        const QSignalBlocker blocker(combo);
        combo.setCurrentIndex(combo.findData(CorvaGUIToolkit::kCustomTemplate));
    }
    store->SetCustomTemplateData(type, schedule);
}

CorvaGUIToolkit::ScheduleMap ChosenArmSchedule(const QComboBox& combo, CScheduleDbMgr::ScheduleType type, bool holiday)
{
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    const int index = combo.currentIndex() == -1 ? 0 : combo.currentData().toInt();
    return index == CorvaGUIToolkit::kCustomTemplate ? store->CustomTemplateData(type)
                                                     : store->GetTemplateDataByType(type, index, holiday);
}

}  // namespace Corvane
