#pragma once

// What the record-schedule page's sources share: the values that name
// nothing, the client controller, the operator's rights and notices, the
// parameters of a camera and the logins of storage servers. Inside the page only.
#include <string>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"

class QComboBox;
class QObject;
class QWidget;

namespace corvane {
class ICamera;
}

namespace Dataloom {
class CDeviceLoginWaitManager;
using QID = unsigned int;
}  // namespace Dataloom

namespace Corvane::record_schedule_page {

constexpr Dataloom::QID kNoCamera = 0xFFFFFFFF;
// The camera-kind role of the camera trees the page and its copy tree filter on.
constexpr int kCameraKindRole = Dataloom::CameraKindRole;
constexpr char kRecordScheduleLogger[] = "RecordSchedule";

// Null before the client's start has made it and after its end.
inline CPublicClientController* ScheduleController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The operator's right; none without the client controller.
inline bool HasOtherRight(UserPermission::Type right, QWidget* parent,
                          Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent)
{
    const CPublicClientController* controller = ScheduleController();
    return controller && controller->CheckOtherOperRight(right, parent, way);
}

inline Dataloom::CInformationMgr* ScheduleNotices()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

CameraParameterStruct ParameterOfCamera(const corvane::ICamera& camera);

// The login of the storage server with that GUID; -1 for none or not logged in.
int ServerLoginID(const std::string& guid);

// Starts the login of the storage server with that GUID when it is not
// logged in: true when the caller is to wait for it.
bool StartServerLogin(Dataloom::CDeviceLoginWaitManager*& waiter, QObject* parent, const std::string& guid);

// Items named after the templates with their positions as data, then "Custom";
// a combo that has its items only takes the new names.
void FillTemplateNames(QComboBox* combo, const QList<QString>& names, const QString& custom);

}  // namespace Corvane::record_schedule_page
