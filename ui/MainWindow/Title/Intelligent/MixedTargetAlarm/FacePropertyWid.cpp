// The card's pictures and attribute rows; the camera name names the saved files.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FacePropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrRows.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui_FacePropertyWid.h"

namespace Corvane {

E_MixTargetScreenGeometry CFacePropertyWid::g_enumScreen = E_MIX_SCREEN_1366;

CFacePropertyWid::CFacePropertyWid(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_FacePropertyWid>()), m_tagColor(0xdf, 0x60, 0xff)
{
    m_pUi->setupUi(this);
    // See-through, yet no translucent window: the live video makes the card a
    // native window, which an X server without a compositor then draws black.
    setAttribute(Qt::WA_NoSystemBackground);
    m_listSlots = {m_pUi->widget, m_pUi->widget_2, m_pUi->widget_3, m_pUi->widget_4, m_pUi->widget_5, m_pUi->widget_6};
}

CFacePropertyWid::~CFacePropertyWid() = default;

void CFacePropertyWid::SetFaceProp(const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                   const QString& cameraName)
{
    CaptureCardPictures::FillFace(*m_pUi->imgFace, *m_pUi->imgHuman, face,
                                  CaptureCardPictures::BeginSaving(cameraName));
    CaptureCardPictures::ShowSlots(m_listSlots);
    MixTargetAttrRows::WriteFaceRows(m_listSlots, face, metaObject()->className());
}

void CFacePropertyWid::SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                                    corvane::INTEL_ALARM_OBJECT_TYPE kind,
                                    const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                    const QString& cameraName)
{
    CaptureCardPictures::FillPersonWithFace(*m_pUi->imgFace, *m_pUi->imgHuman, person, kind, face,
                                            CaptureCardPictures::BeginSaving(cameraName));
    CaptureCardPictures::ShowSlots(m_listSlots);
    MixTargetAttrRows::WriteFaceAndPersonRows(m_listSlots, face, person, kind, metaObject()->className());
}

void CFacePropertyWid::SetScreenGeometry(E_MixTargetScreenGeometry geometry)
{
    g_enumScreen = geometry;
}

void CFacePropertyWid::ShowDefault()
{
    m_tagColor = CaptureCardPictures::DefaultTagColor();
    update();
}

void CFacePropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    CaptureCardPictures::PaintPanel(*this, m_tagColor, true);
}

}  // namespace Corvane
