// The picture rules of the capture cards: a cut-out is shown whole, otherwise
// the element's background is cut to the rectangle that marks the target.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"

#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

namespace Corvane::CaptureCardPictures {

namespace {

using corvane::AlarmPictureBufferInfo;
using corvane::AlarmPictureRect;

void CaptureCardShow(CPictureWidget& widget, const AlarmPictureBufferInfo& picture, const AlarmPictureRect& rect)
{
    widget.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.pPicBuffer), picture.nPicLen, rect,
                               false);
}

// The background cut to its rectangle number index; nothing without that
// rectangle or without the background's bytes.
void CaptureCardShowCut(CPictureWidget& widget, const AlarmPictureBufferInfo& background, std::size_t index)
{
    if (background.vecRects.size() > index && background.HasPicture())
        CaptureCardShow(widget, background, background.vecRects[index]);
}

void CaptureCardShowTarget(CPictureWidget& widget, const AlarmPictureBufferInfo& cutOut,
                           const AlarmPictureBufferInfo& background)
{
    if (cutOut.HasPicture())
        CaptureCardShow(widget, cutOut, AlarmPictureRect{0.0f, 0.0f, 1.0f, 1.0f});
    else
        CaptureCardShowCut(widget, background, 0);
}

bool CaptureCardIsZero(const AlarmPictureRect& rect)
{
    return rect.fLeft == 0.0f && rect.fTop == 0.0f && rect.fWidth == 0.0f && rect.fHeight == 0.0f;
}

}  // namespace

void FillFace(CPictureWidget& face, CPictureWidget& human,
              const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& info)
{
    face.ClearImg();
    human.ClearImg();
    CaptureCardShowTarget(face, info.struFacePic, info.struBackgroundPic);
}

void FillPersonWithFace(CPictureWidget& face, CPictureWidget& human,
                        const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                        const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& info)
{
    face.ClearImg();
    human.ClearImg();
    CaptureCardShowTarget(human, person.struHumanPic, person.struBackgroundPic);
    if (person.bFaceInBackground)
        CaptureCardShowCut(face, person.struBackgroundPic, 1);
    else
        CaptureCardShowTarget(face, info.struFacePic, info.struBackgroundPic);
}

void FillPerson(CPictureWidget& image, const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person)
{
    image.ClearImg();
    CaptureCardShowTarget(image, person.struHumanPic, person.struBackgroundPic);
}

void FillVehicle(CPictureWidget& image, CPictureWidget& plate,
                 const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle)
{
    image.ClearImg();
    plate.ClearImg();
    CaptureCardShowTarget(image, vehicle.struVehiclePic, vehicle.struBackgroundPic);
    if (vehicle.struPlatePic.HasPicture()) {
        CaptureCardShow(plate, vehicle.struPlatePic, AlarmPictureRect{0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    // An all-zero first rectangle says the device found no plate in the picture.
    const auto& plateRects = vehicle.struPlateBackgroundPic.vecRects;
    if (!plateRects.empty() && !CaptureCardIsZero(plateRects.front()))
        CaptureCardShowCut(plate, vehicle.struPlateBackgroundPic, 0);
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
