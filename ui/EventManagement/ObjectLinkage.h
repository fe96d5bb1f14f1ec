#pragma once

// What the pages that keep the client linkage of plug-in objects (access
// control, alarm panels) share: the zone's multi-camera form of a linkage,
// the linkage comparison, the client-action table and its sound combo, and
// the copy list that leaves out the page's own object.

#include <optional>

#include <QString>

#include "logical/PublicInterface/TriggerActionStruct.h"

class CCheckTableWidgetEx;
class CEventParamCopy;
struct CopyItemStruct;
class CGroupComboBox;
class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QObject;

namespace CorvaGUIToolkit {
class CSortFilterModel;
}
namespace corvane {
class IAbstractRegion;
}

namespace Corvane {

// A zone keeps a list of cameras: its first one stands for them, -1 when it
// names none. A failed read gives sound -1 and camera -1.
bool ReadZoneLinkage(const corvane::IAbstractRegion& zone, int event, corvane::TriggerActionStruct& action);
// Written back with the one camera the page shows (-1 included).
bool WriteZoneLinkage(corvane::IAbstractRegion& zone, int event, const corvane::TriggerActionStruct& action);
bool SameLinkage(const corvane::TriggerActionStruct& a, const corvane::TriggerActionStruct& b);

// The rows FillObjectActionRows makes, in table order.
inline constexpr int kAudioRow = 0;
inline constexpr int kEmailRow = 1;
inline constexpr int kPreviewRow = 2;
inline constexpr int kEMapRow = 3;

// The unchecked rows "Audio Warning", "Email Linkage", "Alarm AutoPreview",
// "EMap Alarm" under "Client Action Linkage", the sound combo beside row 0.
void FillObjectActionRows(CCheckTableWidgetEx& table, QComboBox& sounds);
// "Alarm Input Sound" 3, "Device Exception Sound" 4, "Other Alarm Sound" 6,
// (accessControl) "Access control Alarm Sound" 6, then the client's own
// sounds; the stored sound selected, none when the list lacks it.
void FillObjectSounds(QComboBox& sounds, bool accessControl, int stored);
// The sound combo shows while "Audio Warning" is checked.
void ShowSoundWithAudio(CCheckTableWidgetEx& table, const QModelIndex& changed);
// The "Clear" entry of the linked-camera popup empties the combo.
void ClearOnClearEntry(CGroupComboBox& combo, const QModelIndex& pressed);

// The copy list's heading: "All" with a check box.
void SetCopyListHeader(QAbstractItemModel& list);
// A proxy over list (parent owner) that hides the rows whose role holds key.
CorvaGUIToolkit::CSortFilterModel* ListWithout(QObject& owner, QAbstractItemModel& list, int role, const QString& key);
// Shows the copy dialog over that proxy, which is dropped after: the parts
// chosen on OK, none when the operator cancels.
std::optional<CopyItemStruct> ChooseCopyParts(CEventParamCopy& dialog, CorvaGUIToolkit::CSortFilterModel* filter);

}  // namespace Corvane
