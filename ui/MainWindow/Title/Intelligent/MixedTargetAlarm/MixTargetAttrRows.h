#pragma once

// The attribute rows of the capture cards: which attributes, in which order,
// with which titles and icons, as the attribute masks in force select them.
// Rows fill the card's slots in order; slots left over are hidden.

#include <QList>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace Corvane {

class CMixTargetNoIconPropItem;
class CMixTargetPropItem;

namespace MixTargetAttrRows {

using FaceInfo = corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using HumanInfo = corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using VehicleInfo = corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo;

// Texts are translated in context, the card's class name (for example
// "Corvane::CFacePropertyWid").

// Face card filled from a face element: the face rows only.
void WriteFaceRows(const QList<CMixTargetPropItem*>& itemSlots, const FaceInfo& face, const char* context);
// Face card filled from a person with a face: the face rows, then the person
// rows of the person's kind (without a second gender or glasses row).
void WriteFaceAndPersonRows(const QList<CMixTargetPropItem*>& itemSlots, const FaceInfo& face, const HumanInfo& person,
                            corvane::INTEL_ALARM_OBJECT_TYPE kind, const char* context);
// Body card: the person rows of the kind (1 human body, 4 or 5 non-motor).
void WritePersonRows(const QList<CMixTargetPropItem*>& itemSlots, const HumanInfo& person,
                     corvane::INTEL_ALARM_OBJECT_TYPE kind, const char* context);
// Vehicle card.
void WriteVehicleRows(const QList<CMixTargetNoIconPropItem*>& itemSlots, const VehicleInfo& vehicle,
                      const char* context);

}  // namespace MixTargetAttrRows

}  // namespace Corvane
