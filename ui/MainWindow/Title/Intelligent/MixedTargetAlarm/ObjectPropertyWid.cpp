// The card's picture and attribute rows; the camera name names the saved files.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjectPropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrRows.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui_ObjectPropertyWid.h"

namespace Corvane {

E_MixTargetScreenGeometry CObjectPropertyWid::g_enumScreen = E_MIX_SCREEN_1366;

CObjectPropertyWid::CObjectPropertyWid(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_ObjectPropertyWid>()), m_tagColor(0x60, 0xff, 0xba)
{
    m_pUi->setupUi(this);
    // See-through, yet no translucent window: the live video makes the card a
    // native window, which an X server without a compositor then draws black.
    setAttribute(Qt::WA_NoSystemBackground);
    m_listSlots = {m_pUi->widget, m_pUi->widget_2, m_pUi->widget_3, m_pUi->widget_4, m_pUi->widget_5, m_pUi->widget_6};
}

CObjectPropertyWid::~CObjectPropertyWid() = default;

void CObjectPropertyWid::SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                                      corvane::INTEL_ALARM_OBJECT_TYPE kind, const QString& cameraName)
{
    CaptureCardPictures::FillPerson(*m_pUi->m_pLabelImage, person, kind, CaptureCardPictures::BeginSaving(cameraName));
    CaptureCardPictures::ShowSlots(m_listSlots);
    MixTargetAttrRows::WritePersonRows(m_listSlots, person, kind, metaObject()->className());
}

void CObjectPropertyWid::SetScreenGeometry(E_MixTargetScreenGeometry geometry)
{
    g_enumScreen = geometry;
}

void CObjectPropertyWid::ShowDefault()
{
    m_tagColor = CaptureCardPictures::DefaultTagColor();
    update();
}

void CObjectPropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    CaptureCardPictures::PaintPanel(*this, m_tagColor, false);
}

}  // namespace Corvane
