#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

#include "CorvaGUIToolkit/UiSingleton.h"

class CPublicClientController;
class QModelIndex;

namespace corvane {
class CUserConfig;
class ICamera;
}

namespace Dataloom {
class CEncodeLogicModel;
}

// The camera tree of the groups, held for the pages that show cameras, and
// the keeper of the accounts' camera rights: a camera that joins the tree
// grants the administrators its rights, a camera that leaves the resources
// takes everybody's rights on it along. GUI thread.
class CGroupMgr : public QObject, public CorvaGUIToolkit::CUiSingleton<CGroupMgr>
{
    Q_OBJECT
    friend class CorvaGUIToolkit::CUiSingleton<CGroupMgr>;

public:
    // Null when the client controller had none when this object was made.
    Dataloom::CEncodeLogicModel* GetEncodeGroupMgrModel() const;
    // Every camera of every group, group by group in the tree's order.
    void GetAllCamera(std::vector<corvane::ICamera*>& cameras) const;
    void GetAllCameraID(std::vector<unsigned int>& cameraIDs) const;

private slots:
    void OnGroupInsert(const QModelIndex& parent, int first, int last);
    void OnGroupRemove(const QModelIndex& parent, int first, int last);

private:
    CGroupMgr();
    ~CGroupMgr() override = default;

    // What a change of rows does to the rights on one of their cameras.
    using CameraRightsStep = void (*)(CPublicClientController& controller, corvane::CUserConfig& accounts,
                                      unsigned int cameraID);
    // Takes every camera of the rows first..last under parent through step;
    // nothing without the tree, the client controller or the accounts.
    void UpdateCameraRights(const QModelIndex& parent, int first, int last, CameraRightsStep step) const;
    // The camera IDs a row stands for: its own, or those of a group's camera rows.
    std::vector<unsigned int> RowCameraIDs(const QModelIndex& index) const;

    QPointer<Dataloom::CEncodeLogicModel> m_pEncodeGroupModel;
};
