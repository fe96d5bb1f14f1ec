#pragma once

#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/LogicModel.h"
#include "logical/Entity/CameraStruct.h"

namespace corvane {
class ICamera;
class IGroupManager;
}  // namespace corvane

namespace Corvane {

// The heat-map report's camera tree: groups with their cameras, every node
// checkable, at most 64 items checked. One model is shared by every heat-map
// page; it is held by a long-lived owner, never by a page.
class CHeatMapCameraModel : public Dataloom::CLogicModel, public CorvaGUIToolkit::CObjectSingleton<CHeatMapCameraModel>
{
    Q_OBJECT

public:
    CHeatMapCameraModel(corvane::IGroupManager* groupManager, QObject* parent);
    ~CHeatMapCameraModel() override;

    // The shared model, made with the group manager and owner given when none
    // is alive.
    static CHeatMapCameraModel* Instance(corvane::IGroupManager* groupManager, QObject* owner);

    QVector<corvane::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const;
    void ResetCheckState();
    void InitCameraModel();

    QVariant data(const QModelIndex& index, int role) const override;
    // The logic model keeps a state per row only; a group's state is that of
    // its cameras, so a write on a group goes to them.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void SignalCameraRemoved(uint uID);

private slots:
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iStart, int iEnd);
};

}  // namespace Corvane
