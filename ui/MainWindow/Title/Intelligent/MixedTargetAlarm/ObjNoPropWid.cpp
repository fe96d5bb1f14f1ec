// The card's pictures only; the camera name and kind name the saved files.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjNoPropWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"
#include "ui_ObjNoPropWid.h"

namespace Corvane {

CObjNoPropWid::CObjNoPropWid(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui_ObjNoPropWid>())
{
    m_pUi->setupUi(this);
}

CObjNoPropWid::~CObjNoPropWid() = default;

void CObjNoPropWid::SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                            corvane::INTEL_ALARM_OBJECT_TYPE kind, const QString& cameraName)
{
    // A person has no plate: the picture takes the whole frame.
    m_pUi->m_pLabelPlate->ClearImg();
    m_pUi->m_pLabelPlate->hide();
    CaptureCardPictures::FillPerson(*m_pUi->m_pLabelImage, person, kind, CaptureCardPictures::BeginSaving(cameraName));
}

void CObjNoPropWid::SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle,
                            const QString& cameraName)
{
    m_pUi->m_pLabelPlate->show();
    // The plain card names the vehicle's own files without the plate number.
    CaptureCardPictures::FillVehicle(*m_pUi->m_pLabelImage, *m_pUi->m_pLabelPlate, vehicle, tr("Plate"), false,
                                     CaptureCardPictures::BeginSaving(cameraName));
}

}  // namespace Corvane
