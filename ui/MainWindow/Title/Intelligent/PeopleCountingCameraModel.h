#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "Dataloom/LogicModel.h"
#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingModelType.h"

namespace corvane {
class ICamera;
class IGroupManager;
}  // namespace corvane

namespace Corvane {

// The people-counting report's camera tree for one search mode: the mode
// fixes how many items may be checked, and the group modes (2 and 4) list
// groups without their cameras. A page replaces it at every mode change.
class CPeopleCountingCameraModel : public Dataloom::CLogicModel
{
    Q_OBJECT

public:
    CPeopleCountingCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                               PeopleCountingModelType eModelType);
    ~CPeopleCountingCameraModel() override;

    static Dataloom::LogicNodeParam InitNodeParam(PeopleCountingModelType eModelType);

    QVector<corvane::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const;
    bool GetCheckedGroupIDs(QVector<unsigned int>& groupIDs) const;
    bool GetCheckedGroupNames(QList<QString>& groupNames) const;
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

private:
    PeopleCountingModelType m_eModelType;
};

}  // namespace Corvane
