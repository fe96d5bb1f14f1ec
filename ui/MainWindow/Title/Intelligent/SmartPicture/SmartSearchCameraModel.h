#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"

namespace Corvane {

// The checkable tree of groups and cameras of a picture-search page. Every
// camera whose row leaves the tree is announced, also when several go at
// once, so that no holder keeps the camera the model gave it.
class CSmartSearchCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CSmartSearchCameraModel(corvane::IGroupManager* groupManager, QObject* parent, SmartPictureType type);
    ~CSmartSearchCameraModel() override;

    void InitCameraModel();

    // Sets how many cameras the tree view lets the operator check: many when
    // the page kind can search several channels at once and the device
    // supports it, one otherwise.
    void IsSupportMultiChannelSearch(bool support);
    bool IsMultiChannelSearch() const { return m_bMultiChannel; }
    SmartPictureType GetPageType() const { return m_eType; }

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);

private:
    void AnnounceRemovedCameras(const QModelIndex& parent, int first, int last);

    SmartPictureType m_eType;
    bool m_bMultiChannel = false;
};

}  // namespace Corvane
