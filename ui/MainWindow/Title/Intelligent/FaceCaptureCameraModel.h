#pragma once

// The face-capture report's checkable tree of groups and cameras: cameras
// for the per-camera count types, groups only for the per-group ones, with
// the number of checkable items the tree views allow in its header.

#include <QList>
#include <QString>
#include <QVector>

#include "Dataloom/LogicModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureModelType.h"

namespace corvane {
class ICamera;
class IGroupManager;
struct CameraStruct;
}  // namespace corvane

namespace Corvane {

class CFaceCaptureCameraModel : public Dataloom::CLogicModel
{
    Q_OBJECT

public:
    CFaceCaptureCameraModel(corvane::IGroupManager* groupManager, QObject* parent, FaceCaptureModelType type);
    ~CFaceCaptureCameraModel() override;

    static Dataloom::LogicNodeParam InitNodeParam(FaceCaptureModelType type);

    // The checked cameras at and below parent, depth first in row order; an
    // unchecked row hides everything below it.
    QVector<corvane::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    // Replaces records with the checked cameras of the whole tree.
    bool GetCheckedCameraStructs(QVector<corvane::CameraStruct>& records) const;
    // Checked or partly checked top-level groups, in row order.
    bool GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    bool GetCheckedGroupNames(QList<QString>& names) const;
    void ResetCheckState();

    FaceCaptureModelType GetModelType() const { return m_eType; }

    // Every row has a box; a group shows and passes on its cameras' states.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void SignalCameraRemoved(uint uID);

private slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);

private:
    void InitCameraModel();

    FaceCaptureModelType m_eType;
};

}  // namespace Corvane
