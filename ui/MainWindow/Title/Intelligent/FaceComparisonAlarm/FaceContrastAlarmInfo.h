#pragma once

// One face-comparison or stranger alarm pulse as the face-comparison page
// queues and shows it. The record owns copies of the alarm's picture bytes:
// the alarm layer's buffers are gone once the alarm event has been handled.
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVector>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace Corvane {

// A copy of the data whose target lists point at no picture bytes: what a
// view keeps must not point at the alarm layer's buffers.
corvane::IntelAlarmInfoStruct IntelAlarmDataWithoutTargetPictures(const corvane::IntelAlarmInfoStruct& data);

struct FaceContrastAlarmInfo
{
    static constexpr int kFaceComparisonAlarm = 100103;
    static constexpr int kStrangerAlarm = 100506;

    int nCameraID = -1;
    // Its target lists carry no picture pointers (see SetIntelAlarmData).
    corvane::IntelAlarmInfoStruct struIntelAlarmData;
    // Local time, "yyyy-MM-dd hh:mm:ss".
    QString strTime;
    // The alarm object's name, "_", the device's name.
    QString strCamera;
    // The alarm's pictures in the alarm layer's order: the captured face
    // first, the face-library picture second.
    QVector<QByteArray> vecPictures;
    int nAlarmType = kFaceComparisonAlarm;

    // Copies the data without its target lists' picture pointers.
    void SetIntelAlarmData(const corvane::IntelAlarmInfoStruct& data);
    // Copies the bytes of each picture; a picture without bytes stays as an
    // empty entry so that the order holds.
    void CopyPictures(const std::vector<corvane::AlarmPictureBufferInfo>& pictures);
    // The pictures as the cards take them: records pointing at this record's
    // own bytes, valid while the record lives and its pictures are unchanged.
    std::vector<corvane::AlarmPictureBufferInfo> GetPictureBuffers() const;
};

}  // namespace Corvane
