// The card's pictures only; the camera name and kind name the saved files.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FaceNoPropWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/CaptureCardPictures.h"
#include "ui_FaceNoPropWid.h"

namespace Corvane {

CFaceNoPropWid::CFaceNoPropWid(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui_FaceNoPropWid>())
{
    m_pUi->setupUi(this);
}

CFaceNoPropWid::~CFaceNoPropWid() = default;

void CFaceNoPropWid::SetFaceProp(const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                 const QString& cameraName)
{
    CaptureCardPictures::FillFace(*m_pUi->imgFace, *m_pUi->imgHuman, face,
                                  CaptureCardPictures::BeginSaving(cameraName));
}

void CFaceNoPropWid::SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                                  corvane::INTEL_ALARM_OBJECT_TYPE kind,
                                  const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                  const QString& cameraName)
{
    CaptureCardPictures::FillPersonWithFace(*m_pUi->imgFace, *m_pUi->imgHuman, person, kind, face,
                                            CaptureCardPictures::BeginSaving(cameraName));
}

}  // namespace Corvane
