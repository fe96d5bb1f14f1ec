// The picture rules of the capture cards: a cut-out is shown whole, otherwise
// the element's background is cut to the rectangle that marks the target.
// Each picture shown is saved as shown (the cut-out as it is, a cut by its
// rectangle), named by kind, "_Sub" or "_Bk" and the capture time.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"

#include <QDateTime>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

namespace Corvane::CaptureCardPictures {

namespace {

using corvane::AlarmPictureBufferInfo;
using corvane::AlarmPictureRect;

constexpr AlarmPictureRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
constexpr AlarmPictureRect kUnchanged{0.0f, 0.0f, 0.0f, 0.0f};

using FaceInfo = corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo;

void CaptureCardShow(CPictureWidget& widget, const AlarmPictureBufferInfo& picture, const AlarmPictureRect& rect)
{
    widget.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.pPicBuffer), picture.nPicLen, rect,
                               false);
}

// Without a saver nothing is saved; the saver itself drops it while saving is off.
void CaptureCardSave(const Saving& saving, const QString& name, const AlarmPictureBufferInfo& picture,
                     const AlarmPictureRect& rect)
{
    MixTargetSavePicMgr* saver = CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::ExistingInstance();
    if (!saver)
        return;
    MixTargetSavePicParam param;
    param.strFolderName = saving.camera;
    param.strFileName = name + saving.time;
    param.pPicBuf = reinterpret_cast<const unsigned char*>(picture.pPicBuffer);
    param.dwPicLen = picture.nPicLen;
    param.fX = rect.fLeft;
    param.fY = rect.fTop;
    param.fWidth = rect.fWidth;
    param.fHeight = rect.fHeight;
    saver->AddItem(param);
}

// The background cut to its rectangle number index, shown and saved as
// name; nothing without that rectangle or without the background's bytes.
void CaptureCardShowCut(CPictureWidget& widget, const AlarmPictureBufferInfo& background, std::size_t index,
                        const Saving& saving, const QString& name)
{
    if (background.vecRects.size() <= index || !background.HasPicture())
        return;
    CaptureCardShow(widget, background, background.vecRects[index]);
    CaptureCardSave(saving, name, background, background.vecRects[index]);
}

// The target as the rules choose it, then the background when the element
// asks for it to be saved.
void CaptureCardShowTarget(CPictureWidget& widget, const AlarmPictureBufferInfo& cutOut,
                           const AlarmPictureBufferInfo& background, bool saveBackground, const Saving& saving,
                           const QString& kindWord, const QString& suffix = QString())
{
    const QString target = kindWord + QStringLiteral("_Sub") + suffix;
    if (cutOut.HasPicture()) {
        CaptureCardShow(widget, cutOut, kWhole);
        CaptureCardSave(saving, target, cutOut, kUnchanged);
    } else {
        CaptureCardShowCut(widget, background, 0, saving, target);
    }
    if (saveBackground && background.HasPicture())
        CaptureCardSave(saving, kindWord + QStringLiteral("_Bk") + suffix, background, kUnchanged);
}

void CaptureCardShowFace(CPictureWidget& face, const FaceInfo& info, const Saving& saving)
{
    CaptureCardShowTarget(face, info.struFacePic, info.struBackgroundPic, info.bHasBackground, saving,
                          CMixTargetSetupWid::GetObjType(corvane::INTEL_OBJECT_FACE));
}

bool CaptureCardIsZero(const AlarmPictureRect& rect)
{
    return rect.fLeft == 0.0f && rect.fTop == 0.0f && rect.fWidth == 0.0f && rect.fHeight == 0.0f;
}

}  // namespace

Saving BeginSaving(const QString& cameraName)
{
    return Saving{cameraName, QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMddHHmmss_zzz"))};
}

void FillFace(CPictureWidget& face, CPictureWidget& human, const FaceInfo& info, const Saving& saving)
{
    face.ClearImg();
    human.ClearImg();
    CaptureCardShowFace(face, info, saving);
}

void FillPersonWithFace(CPictureWidget& face, CPictureWidget& human,
                        const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                        corvane::INTEL_ALARM_OBJECT_TYPE kind, const FaceInfo& info, const Saving& saving)
{
    face.ClearImg();
    human.ClearImg();
    CaptureCardShowTarget(human, person.struHumanPic, person.struBackgroundPic, person.bHasBackground, saving,
                          CMixTargetSetupWid::GetObjType(kind));
    if (person.bFaceInBackground)
        CaptureCardShowCut(face, person.struBackgroundPic, 1, saving,
                           CMixTargetSetupWid::GetObjType(corvane::INTEL_OBJECT_FACE) + QStringLiteral("_Sub"));
    else
        CaptureCardShowFace(face, info, saving);
}

void FillPerson(CPictureWidget& image, const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                corvane::INTEL_ALARM_OBJECT_TYPE kind, const Saving& saving)
{
    image.ClearImg();
    CaptureCardShowTarget(image, person.struHumanPic, person.struBackgroundPic, person.bHasBackground, saving,
                          CMixTargetSetupWid::GetObjType(kind));
}

void FillVehicle(CPictureWidget& image, CPictureWidget& plate,
                 const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, const QString& plateWord,
                 bool withPlate, const Saving& saving)
{
    image.ClearImg();
    plate.ClearImg();
    const QString number = QString::fromStdString(vehicle.strPlateNo);
    const QString plateSuffix = number.isEmpty() ? QString() : QStringLiteral("_") + number;
    CaptureCardShowTarget(image, vehicle.struVehiclePic, vehicle.struBackgroundPic, vehicle.bHasBackground, saving,
                          CMixTargetSetupWid::GetObjType(corvane::INTEL_OBJECT_VEHICLE),
                          withPlate ? plateSuffix : QString());
    const QString plateName = plateWord + plateSuffix;
    if (vehicle.struPlatePic.HasPicture()) {
        CaptureCardShow(plate, vehicle.struPlatePic, kWhole);
        CaptureCardSave(saving, plateName, vehicle.struPlatePic, kUnchanged);
        return;
    }
    // An all-zero first rectangle says the device found no plate in the picture.
    const auto& plateRects = vehicle.struPlateBackgroundPic.vecRects;
    if (!plateRects.empty() && !CaptureCardIsZero(plateRects.front()))
        CaptureCardShowCut(plate, vehicle.struPlateBackgroundPic, 0, saving, plateName);
}

QColor DefaultTagColor()
{
    return QColor(0x3a, 0x41, 0x5f);
}

void PaintPanel(QWidget& card, const QColor& tag, bool framed)
{
    const int w = card.width();
    const int h = card.height();
    const QColor panel(60, 101, 165, 38);
    QPainter painter(&card);
    // Qt 5.15 treats its high-quality antialiasing hint as plain antialiasing.
    painter.setRenderHint(QPainter::Antialiasing);
    if (framed) {
        painter.fillRect(QRectF(2, 2, w - 4, h - 4), panel);
        const QColor line(0x3a, 0x53, 0x83);
        painter.setPen(QPen(line, 1));
        painter.drawLine(0, 1, w, 1);
        painter.drawLine(1, h - 2, w, h - 2);
        painter.drawLine(1, 0, 1, h - 2);
        painter.setPen(QPen(line, 2));
        painter.drawLine(w - 8, 1, w, 1);
        painter.drawLine(w - 1, 2, w - 1, 8);
        painter.drawLine(w - 8, h - 1, w, h - 1);
        painter.drawLine(w - 1, h - 8, w - 1, h);
    } else {
        painter.fillRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)), panel);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(tag);
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 14), QPoint(14, 0)}));
}

}  // namespace Corvane::CaptureCardPictures
