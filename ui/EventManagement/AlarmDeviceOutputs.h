#pragma once

// What the camera pages need to treat alarm devices apart: whether a camera
// sits on one, and how many outputs its basic capability numbers.

class QAbstractItemModel;

namespace alarm_device_outputs {

// GUI thread: the device type's answer for the camera of that ID.
bool IsAlarmDeviceCamera(const QAbstractItemModel* encodeGroupModel, unsigned int cameraID);
// Worker: the outputs of both optional number ranges, 0 when neither is given.
int OutputCount(int loginID);

}  // namespace alarm_device_outputs
