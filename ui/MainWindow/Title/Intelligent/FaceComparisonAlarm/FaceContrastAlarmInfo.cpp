// The face-comparison alarm record: its own copies of the alarm's pictures.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"

namespace Corvane {

namespace {

template <class Target, class... Pictures>
void ForgetFaceAlarmTargetPictures(std::vector<Target>& targets, Pictures Target::*... pictures)
{
    for (Target& target : targets)
        ((target.*pictures = corvane::AlarmPictureBufferInfo()), ...);
}

}  // namespace

corvane::IntelAlarmInfoStruct IntelAlarmDataWithoutTargetPictures(const corvane::IntelAlarmInfoStruct& data)
{
    using Data = corvane::IntelAlarmInfoStruct;
    Data copy = data;
    ForgetFaceAlarmTargetPictures(copy.vecFaceInfo, &Data::IntelAlarmFaceInfo::struBackgroundPic,
                                  &Data::IntelAlarmFaceInfo::struFacePic);
    ForgetFaceAlarmTargetPictures(copy.vecHumanInfo, &Data::IntelAlarmHumanInfo::struBackgroundPic,
                                  &Data::IntelAlarmHumanInfo::struHumanPic);
    ForgetFaceAlarmTargetPictures(copy.vecRiderInfo, &Data::IntelAlarmHumanInfo::struBackgroundPic,
                                  &Data::IntelAlarmHumanInfo::struHumanPic);
    ForgetFaceAlarmTargetPictures(copy.vecVehicleInfo, &Data::IntelAlarmVehicleInfo::struBackgroundPic,
                                  &Data::IntelAlarmVehicleInfo::struVehiclePic,
                                  &Data::IntelAlarmVehicleInfo::struPlateBackgroundPic,
                                  &Data::IntelAlarmVehicleInfo::struPlatePic);
    return copy;
}

void FaceContrastAlarmInfo::SetIntelAlarmData(const corvane::IntelAlarmInfoStruct& data)
{
    struIntelAlarmData = IntelAlarmDataWithoutTargetPictures(data);
}

void FaceContrastAlarmInfo::CopyPictures(const std::vector<corvane::AlarmPictureBufferInfo>& pictures)
{
    vecPictures.clear();
    vecPictures.reserve(int(pictures.size()));
    for (const corvane::AlarmPictureBufferInfo& picture : pictures) {
        vecPictures.append(picture.HasPicture() ? QByteArray(picture.pPicBuffer, int(picture.nPicLen)) : QByteArray());
    }
}

std::vector<corvane::AlarmPictureBufferInfo> FaceContrastAlarmInfo::GetPictureBuffers() const
{
    std::vector<corvane::AlarmPictureBufferInfo> buffers;
    buffers.reserve(std::size_t(vecPictures.size()));
    for (const QByteArray& picture : vecPictures) {
        corvane::AlarmPictureBufferInfo buffer;
        if (!picture.isEmpty()) {
            buffer.pPicBuffer = picture.constData();
            buffer.nPicLen = static_cast<std::uint32_t>(picture.size());
        }
        buffers.push_back(std::move(buffer));
    }
    return buffers;
}

}  // namespace Corvane
