#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/NodeKind.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane::ReportCameraTree {

namespace {

bool IsCameraRow(const QModelIndex& index)
{
    return index.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::CameraNode;
}

bool IsChecked(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

template <class Visit>
void WalkChecked(const QAbstractItemModel& model, const QModelIndex& parent, const Visit& visit)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        if (!IsChecked(child))
            continue;
        if (IsCameraRow(child))
            visit(child);
        WalkChecked(model, child, visit);
    }
}

}  // namespace

QVariant CheckState(const QAbstractItemModel& model, const QModelIndex& index, const QVariant& stored)
{
    const int children = model.rowCount(index);
    if (children == 0)
        return stored.isValid() ? stored : QVariant(static_cast<int>(Qt::Unchecked));
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < children; ++row) {
        const int state = model.index(row, 0, index).data(Qt::CheckStateRole).toInt();
        checked += state == Qt::Checked;
        unchecked += state == Qt::Unchecked;
    }
    if (checked == children)
        return static_cast<int>(Qt::Checked);
    return static_cast<int>(unchecked == children ? Qt::Unchecked : Qt::PartiallyChecked);
}

bool SetData(QAbstractItemModel& model, const QModelIndex& index, const QVariant& value, int role,
             const std::function<bool(const QModelIndex&)>& writeLeaf)
{
    if (role != Qt::CheckStateRole)
        return writeLeaf(index);
    const int children = index.isValid() ? model.rowCount(index) : 0;
    if (children == 0) {
        if (!writeLeaf(index))
            return false;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            emit model.dataChanged(parent, parent, {Qt::CheckStateRole});
        return true;
    }
    for (int row = 0; row < children; ++row)
        model.setData(model.index(row, 0, index), value, role);
    return true;
}

ShownRow ShownIn(const QTreeView& view, const QAbstractItemModel& model)
{
    if (view.model() != &model)
        return [](const QModelIndex&) { return true; };
    return [&view](const QModelIndex& row) { return !view.isRowHidden(row.row(), row.parent()); };
}

bool UpdateCheckedLeaves(QAbstractItemModel& model, const QModelIndex& index, Qt::CheckState state,
                         const std::function<bool()>& underLimit, const ShownRow& shown)
{
    const int children = model.rowCount(index);
    if (children > 0) {
        for (int row = 0; row < children; ++row) {
            const QModelIndex child = model.index(row, 0, index);
            if (shown(child) && !UpdateCheckedLeaves(model, child, state, underLimit, shown))
                return false;
        }
        return true;
    }
    if (state == Qt::Unchecked) {
        model.setData(index, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
        return true;
    }
    if (state != Qt::Checked)
        return true;
    model.setData(index, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
    return underLimit();
}

bool HasUncheckedLeaf(const QAbstractItemModel& model, const QModelIndex& index, const ShownRow& shown)
{
    const int children = model.rowCount(index);
    if (children == 0)
        return index.data(Qt::CheckStateRole).toInt() != Qt::Checked;
    for (int row = 0; row < children; ++row) {
        const QModelIndex child = model.index(row, 0, index);
        if (shown(child) && HasUncheckedLeaf(model, child, shown))
            return true;
    }
    return false;
}

void InitHeader(QAbstractItemModel& model, const QString& allText)
{
    model.setHeaderData(0, Qt::Horizontal, allText, Qt::EditRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
}

QVector<corvane::ICamera*> CheckedCameras(const Dataloom::CLogicModel& model, const QModelIndex& parent)
{
    QVector<corvane::ICamera*> cameras;
    WalkChecked(model, parent, [&](const QModelIndex& row) {
        if (corvane::ICamera* camera = model.FindCameraByCameraID(row.data(CorvaGUIToolkit::CameraIDRole).toUInt()))
            cameras.append(camera);
    });
    return cameras;
}

void AppendCheckedCameraIDs(const QAbstractItemModel& model, QVector<unsigned int>& cameraIDs,
                            const QModelIndex& parent)
{
    WalkChecked(model, parent,
                [&](const QModelIndex& row) { cameraIDs.append(row.data(CorvaGUIToolkit::CameraIDRole).toUInt()); });
}

void CheckedCameraStructs(const Dataloom::CLogicModel& model, QVector<corvane::CameraStruct>& cameras)
{
    cameras.clear();
    for (const corvane::ICamera* camera : CheckedCameras(model, QModelIndex()))
        cameras.append(camera->ToStruct());
}

QVector<QModelIndex> CheckedGroups(const QAbstractItemModel& model)
{
    QVector<QModelIndex> groups;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        if (IsChecked(group) && group.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::GroupNode)
            groups.append(group);
    }
    return groups;
}

void ResetCheckState(QAbstractItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
}

bool RemovedCameraID(const QAbstractItemModel& model, const QModelIndex& parent, int row, unsigned int& cameraID)
{
    const QModelIndex index = model.index(row, 0, parent);
    const QVariant id = index.data(CorvaGUIToolkit::CameraIDRole);
    if (!IsCameraRow(index) || !id.isValid())
        return false;
    cameraID = id.toUInt();
    return true;
}

QVector<QModelIndex> CameraRows(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last)
{
    QVector<QModelIndex> rows;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (!index.isValid())
            continue;
        if (IsCameraRow(index))
            rows.append(index);
        if (model.rowCount(index) > 0)
            rows += CameraRows(model, index, 0, model.rowCount(index) - 1);
    }
    return rows;
}

QVector<unsigned int> RemovedCameraIDs(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last)
{
    QVector<unsigned int> cameraIDs;
    for (const QModelIndex& row : CameraRows(model, parent, first, last)) {
        const QVariant id = row.data(CorvaGUIToolkit::CameraIDRole);
        if (id.isValid())
            cameraIDs.append(id.toUInt());
    }
    return cameraIDs;
}

}  // namespace Corvane::ReportCameraTree
