#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "Dataloom/LogicModel.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {
class ICamera;
class IGroupManager;
}  // namespace corvane

namespace Corvane {

// What the report camera trees share over ReportCameraTree: every row has a
// box, a group shows and passes on its cameras' states, the checked cameras
// and top-level groups are collected in row order, and a camera row going is
// announced. The derived model chooses its nodes and its check limit.
class CReportCameraModel : public Dataloom::CLogicModel
{
    Q_OBJECT

public:
    ~CReportCameraModel() override;

    // The checked cameras at and below parent, depth first in row order; an
    // unchecked row hides everything below it.
    QVector<corvane::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    // Appends to cameraIDs.
    bool GetCheckedCameraIDs(QVector<unsigned int>& cameraIDs, const QModelIndex& parent = QModelIndex()) const;
    // Replaces cameras with the checked cameras of the whole tree.
    bool GetCheckedCameraStructs(QVector<corvane::CameraStruct>& cameras) const;
    // Checked or partly checked top-level groups, in row order.
    bool GetCheckedGroupIDs(QVector<unsigned int>& groupIDs) const;
    bool GetCheckedGroupNames(QList<QString>& groupNames) const;
    void ResetCheckState();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The logic model keeps a state per row only; a group's state is that of
    // its cameras, so a write on a group goes to them.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void SignalCameraRemoved(uint uID);

protected:
    // Every group, online or not, with its cameras or (withCameras false) without.
    static Dataloom::LogicNodeParam NodeParam(bool withCameras);

    CReportCameraModel(corvane::IGroupManager* groupManager, QObject* parent, const Dataloom::LogicNodeParam& param);
    // With rows under every camera (a camera's regions), as cameraResources asks.
    CReportCameraModel(corvane::IGroupManager* groupManager, QObject* parent, const Dataloom::LogicNodeParam& param,
                       const Dataloom::StruResouceOfCameraParam& cameraResources);

    // One column, camera removals watched.
    void InitColumn();
    // The same headed by allText (translated by the derived model), at
    // most checkLimit items checked (0: no limit), camera removals watched.
    void InitTree(const QString& allText, int checkLimit);

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
};

}  // namespace Corvane
