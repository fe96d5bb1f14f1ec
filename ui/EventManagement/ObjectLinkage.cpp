#include "ui/EventManagement/ObjectLinkage.h"

#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QRegExp>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/EventParamCopy.h"

namespace Corvane {

namespace {

constexpr int kAlarmInputSound = 3;
constexpr int kDeviceExceptionSound = 4;
constexpr int kOtherSound = 6;

corvane::Event::EventType EventOf(int type)
{
    return static_cast<corvane::Event::EventType>(type);
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CObjectLinkage", text);
}

}  // namespace

bool ReadZoneLinkage(const corvane::IAbstractRegion& zone, int event, corvane::TriggerActionStruct& action)
{
    corvane::TriggerMultiCameraActionStruct multi;
    const bool read = zone.GetEvent(multi, EventOf(event));
    if (!read) {
        multi.AlarmSoundID = -1;
        multi.LinkCameraIDs.push_back(static_cast<std::uint32_t>(-1));
    }
    action.AudioWarning = multi.AudioWarning;
    action.EmailLinkage = multi.EmailLinkage;
    action.MapAlarm = multi.MapAlarm;
    action.AlarmAutoPreview = multi.AlarmAutoPreview;
    action.MonitorWarning = multi.MonitorWarning;
    action.AlarmSoundID = multi.AlarmSoundID;
    action.LinkCameraID = multi.LinkCameraIDs.empty() ? -1 : static_cast<std::int32_t>(multi.LinkCameraIDs.front());
    return read;
}

bool WriteZoneLinkage(corvane::IAbstractRegion& zone, int event, const corvane::TriggerActionStruct& action)
{
    corvane::TriggerMultiCameraActionStruct multi;
    multi.AudioWarning = action.AudioWarning;
    multi.EmailLinkage = action.EmailLinkage;
    multi.MapAlarm = action.MapAlarm;
    multi.AlarmAutoPreview = action.AlarmAutoPreview;
    multi.MonitorWarning = action.MonitorWarning;
    multi.AlarmSoundID = action.AlarmSoundID;
    multi.LinkCameraIDs = {static_cast<std::uint32_t>(action.LinkCameraID)};
    return zone.SetEvent(EventOf(event), multi);
}

bool SameLinkage(const corvane::TriggerActionStruct& a, const corvane::TriggerActionStruct& b)
{
    return a.AudioWarning == b.AudioWarning && a.AlarmSoundID == b.AlarmSoundID && a.EmailLinkage == b.EmailLinkage &&
           a.MapAlarm == b.MapAlarm && a.AlarmAutoPreview == b.AlarmAutoPreview &&
           a.MonitorWarning == b.MonitorWarning && a.LinkCameraID == b.LinkCameraID && a.EventEnabled == b.EventEnabled;
}

void FillObjectActionRows(CCheckTableWidgetEx& table, QComboBox& sounds)
{
    table.SetHeaderLabel(0, Tr("Client Action Linkage"));
    table.Clear();
    AddUncheckedRows(table, {Tr("Audio Warning"), Tr("Email Linkage"), Tr("Alarm AutoPreview"), Tr("EMap Alarm")});
    PlaceSoundChoice(table, sounds);
}

void FillObjectSounds(QComboBox& sounds, bool accessControl, int stored)
{
    sounds.clear();
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (config) {
        sounds.addItem(Tr("Alarm Input Sound"), kAlarmInputSound);
        sounds.addItem(Tr("Device Exception Sound"), kDeviceExceptionSound);
        sounds.addItem(Tr("Other Alarm Sound"), kOtherSound);
        if (accessControl)
            sounds.addItem(Tr("Access control Alarm Sound"), kOtherSound);
        std::vector<corvane::SelfAlarmSound> custom;
        config->GetAllAlarmSound(custom);
        for (const corvane::SelfAlarmSound& sound : custom)
            sounds.addItem(CorvaGUIToolkit::ConvertToUnicode(sound.Name), static_cast<unsigned int>(sound.ID));
    }
    sounds.setCurrentIndex(sounds.findData(stored));
}

void ShowSoundWithAudio(CCheckTableWidgetEx& table, const QModelIndex& changed)
{
    if (changed.row() != kAudioRow)
        return;
    if (QWidget* sound = table.indexWidget(table.GetIndex(kAudioRow, 1)))
        sound->setVisible(table.GetCheckState(kAudioRow, 0) == Qt::Checked);
}

void ClearOnClearEntry(CGroupComboBox& combo, const QModelIndex& pressed)
{
    if (pressed.data(CorvaGUIToolkit::ClearItemRole).toString() != QLatin1String("Clear"))
        return;
    combo.ClearCurrentIndex();
    combo.HidePupup();
}

void SetCopyListHeader(QAbstractItemModel& list)
{
    list.setHeaderData(0, Qt::Horizontal, Tr("All"), Qt::DisplayRole);
    list.setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    list.setHeaderData(0, Qt::Horizontal, true, 386);
    list.setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
}

CorvaGUIToolkit::CSortFilterModel* ListWithout(QObject& owner, QAbstractItemModel& list, int role, const QString& key)
{
    auto* filter = new CorvaGUIToolkit::CSortFilterModel(&owner);
    filter->setDynamicSortFilter(true);
    filter->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    filter->setFilterRole(role);
    filter->setFilterRegExp(QRegExp(QStringLiteral("^") + QRegExp::escape(key) + QStringLiteral("$")));
    filter->setSourceModel(&list);
    return filter;
}

std::optional<CopyItemStruct> ChooseCopyParts(CEventParamCopy& dialog, CorvaGUIToolkit::CSortFilterModel* filter)
{
    dialog.SetModel(filter);
    std::optional<CopyItemStruct> items;
    if (dialog.exec() == 1)
        items = dialog.GetCopyItems();
    filter->setSourceModel(nullptr);
    delete filter;
    return items;
}

}  // namespace Corvane
