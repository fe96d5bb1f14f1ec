#include "ui/MainWindow/Title/Intelligent/ReportSearchItems.h"

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace Corvane::ReportSearchItems {

namespace {

Dataloom::CEncodeLogicModel* GroupModel()
{
    return CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
}

}  // namespace

bool HasGroupModel()
{
    return GroupModel() != nullptr;
}

bool AppendGroupCameras(QVector<ReportSearchItem>& items, const QVector<unsigned int>& groupIds)
{
    const Dataloom::CEncodeLogicModel* model = GroupModel();
    if (!model)
        return false;
    for (const unsigned int groupId : groupIds) {
        QVector<corvane::ICamera*> cameras;
        model->GetAllCamerasByAreaID(cameras, groupId);
        for (const corvane::ICamera* camera : cameras)
            items.append({static_cast<std::int32_t>(groupId), camera->ToStruct()});
    }
    return true;
}

QVector<ReportSearchItem> Ungrouped(const QVector<corvane::CameraStruct>& cameras)
{
    QVector<ReportSearchItem> items;
    for (const corvane::CameraStruct& camera : cameras)
        items.append({-1, camera});
    return items;
}

QList<std::string> DeviceGUIDs(const QVector<ReportSearchItem>& items, bool withEmpty)
{
    QList<std::string> guids;
    for (const ReportSearchItem& item : items) {
        if (withEmpty || !item.struCamera.DeviceGUID.empty())
            guids.append(item.struCamera.DeviceGUID);
    }
    return guids;
}

QVector<std::int64_t> ToTimes(const QVector<long>& times)
{
    return QVector<std::int64_t>(times.begin(), times.end());
}

}  // namespace Corvane::ReportSearchItems
