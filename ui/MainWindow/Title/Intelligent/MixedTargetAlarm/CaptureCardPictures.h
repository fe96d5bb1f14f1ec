#pragma once

// What the capture cards share: which of an element's pictures a picture
// widget shows, the same pictures handed to the picture saver, and the
// cards' panel painting. Every fill first clears the widgets it fills, so a
// card filled again never keeps an earlier target's picture.

#include <QList>
#include <QString>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

class QColor;
class QWidget;

namespace Corvane {

class CPictureWidget;

namespace CaptureCardPictures {

// The saved files of one fill: the camera's folder and the capture time,
// read once when the fill begins.
struct Saving
{
    QString camera;
    QString time;  // "_yyyyMMddHHmmss_zzz"
};
Saving BeginSaving(const QString& cameraName);

// A face element alone: its picture into face; human stays empty.
void FillFace(CPictureWidget& face, CPictureWidget& human,
              const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& info, const Saving& saving);
// A body or rider with a face: the person into human; the face cut from the
// person's own background when the person says so, else the face element's.
void FillPersonWithFace(CPictureWidget& face, CPictureWidget& human,
                        const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                        corvane::INTEL_ALARM_OBJECT_TYPE kind,
                        const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& info, const Saving& saving);
void FillPerson(CPictureWidget& image, const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                corvane::INTEL_ALARM_OBJECT_TYPE kind, const Saving& saving);
// plateWord names the plate's file; withPlate adds the plate number to the
// vehicle's own files too.
void FillVehicle(CPictureWidget& image, CPictureWidget& plate,
                 const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, const QString& plateWord,
                 bool withPlate, const Saving& saving);

// Shows every attribute slot before the rows are written, so a card filled
// again hides only the slots its new rows leave over.
template <typename Item>
void ShowSlots(const QList<Item*>& items)
{
    for (Item* item : items)
        item->SetVisible(true);
}

// The grey tag of ShowDefault.
QColor DefaultTagColor();

// The translucent panel and the corner tag; framed adds the face card's
// border lines and corner accents.
void PaintPanel(QWidget& card, const QColor& tag, bool framed);

}  // namespace CaptureCardPictures

}  // namespace Corvane
