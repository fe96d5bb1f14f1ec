// The mixed-target alarm record: a copy of the alarm's targets whose picture
// records point into bytes the record itself holds.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"

namespace Corvane {

namespace {

// Points the picture at a copy of its bytes kept in store; a picture without
// bytes keeps pointing at nothing.
void MixedTargetOwnPicture(corvane::AlarmPictureBufferInfo& picture, QVector<QByteArray>& store)
{
    if (!picture.HasPicture()) {
        picture.pPicBuffer = nullptr;
        picture.nPicLen = 0;
        return;
    }
    store.append(QByteArray(picture.pPicBuffer, int(picture.nPicLen)));
    picture.pPicBuffer = store.constLast().constData();
}

}  // namespace

MixedTargetDetectionAlarmInfo::MixedTargetDetectionAlarmInfo(std::uint32_t camera, const QString& cameraName,
                                                             const corvane::IntelAlarmInfoStruct& intelAlarmInfo)
    : idCamera(camera), strCameraName(cameraName), struIntelAlarmInfo(intelAlarmInfo)
{
    for (auto& face : struIntelAlarmInfo.vecFaceInfo) {
        MixedTargetOwnPicture(face.struBackgroundPic, m_vecPictureBytes);
        MixedTargetOwnPicture(face.struFacePic, m_vecPictureBytes);
    }
    for (auto* persons : {&struIntelAlarmInfo.vecHumanInfo, &struIntelAlarmInfo.vecRiderInfo}) {
        for (auto& person : *persons) {
            MixedTargetOwnPicture(person.struBackgroundPic, m_vecPictureBytes);
            MixedTargetOwnPicture(person.struHumanPic, m_vecPictureBytes);
        }
    }
    for (auto& vehicle : struIntelAlarmInfo.vecVehicleInfo) {
        MixedTargetOwnPicture(vehicle.struBackgroundPic, m_vecPictureBytes);
        MixedTargetOwnPicture(vehicle.struVehiclePic, m_vecPictureBytes);
        MixedTargetOwnPicture(vehicle.struPlateBackgroundPic, m_vecPictureBytes);
        MixedTargetOwnPicture(vehicle.struPlatePic, m_vecPictureBytes);
    }
}

}  // namespace Corvane
