// The card's pictures and attribute rows; the camera name names the saved files.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/VehiclePropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrRows.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"
#include "ui_VehiclePropertyWid.h"

namespace Corvane {

E_MixTargetScreenGeometry CVehiclePropertyWid::g_enumScreen = E_MIX_SCREEN_1366;

CVehiclePropertyWid::CVehiclePropertyWid(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_VehiclePropertyWid>()), m_tagColor(0xf2, 0xd9, 0x75)
{
    m_pUi->setupUi(this);
    m_listSlots = {m_pUi->widget,   m_pUi->widget_2, m_pUi->widget_3, m_pUi->widget_4, m_pUi->widget_5,
                   m_pUi->widget_6, m_pUi->widget_7, m_pUi->widget_8, m_pUi->widget_9};
}

CVehiclePropertyWid::~CVehiclePropertyWid() = default;

void CVehiclePropertyWid::SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle,
                                  const QString& cameraName)
{
    CaptureCardPictures::FillVehicle(*m_pUi->m_pLabelImage, *m_pUi->m_pLabelPlate, vehicle, tr("Plate"), true,
                                     CaptureCardPictures::BeginSaving(cameraName));
    CaptureCardPictures::ShowSlots(m_listSlots);
    MixTargetAttrRows::WriteVehicleRows(m_listSlots, vehicle, metaObject()->className());
}

void CVehiclePropertyWid::SetScreenGeometry(E_MixTargetScreenGeometry geometry)
{
    g_enumScreen = geometry;
}

void CVehiclePropertyWid::ShowDefault()
{
    m_tagColor = CaptureCardPictures::DefaultTagColor();
    update();
}

void CVehiclePropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    CaptureCardPictures::PaintPanel(*this, m_tagColor, false);
}

}  // namespace Corvane
