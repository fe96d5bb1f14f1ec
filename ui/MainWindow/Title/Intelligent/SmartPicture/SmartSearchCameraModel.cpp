#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include <QCoreApplication>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace smart_search_camera_model {

constexpr int kMaxMultiChannelCameras = 128;

// The check limit of the page kind; 0 leaves the header as it is.
int CheckLimit(int pageType, bool multiChannel)
{
    if (!multiChannel)
        return 1;
    switch (pageType) {
        case SmartPictureFace:
        case SmartPictureHuman:
        case 4:
            return kMaxMultiChannelCameras;
        case SmartPictureBehavior:
        case SmartPictureVehicle:
            return 1;
        default:
            return 0;
    }
}

}  // namespace smart_search_camera_model

CSmartSearchCameraModel::CSmartSearchCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                                 SmartPictureType type)
    : CReportCameraModel(groupManager, parent, NodeParam(true)), m_eType(type)
{
    InitCameraModel();
}

CSmartSearchCameraModel::~CSmartSearchCameraModel() = default;

void CSmartSearchCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    ReportCameraTree::InitHeader(*this, QCoreApplication::translate("CSmartSearchCameraModel", "All"));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CSmartSearchCameraModel::OnRowsAboutToBeRemoved,
            Qt::UniqueConnection);
}

void CSmartSearchCameraModel::IsSupportMultiChannelSearch(bool support)
{
    m_bMultiChannel = support;
    const int limit = smart_search_camera_model::CheckLimit(m_eType, support);
    if (limit > 0)
        setHeaderData(0, Qt::Horizontal, limit, CorvaGUIToolkit::CheckLimitRole);
}

void CSmartSearchCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    AnnounceRemovedCameras(miParent, iStart, iEnd);
}

// Every row of the range goes, and with a group row the cameras below it.
void CSmartSearchCameraModel::AnnounceRemovedCameras(const QModelIndex& parent, int first, int last)
{
    for (unsigned int cameraID : ReportCameraTree::RemovedCameraIDs(*this, parent, first, last))
        emit SignalCameraRemoved(cameraID);
}

}  // namespace Corvane
