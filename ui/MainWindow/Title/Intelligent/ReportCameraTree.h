#pragma once

#include <functional>

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

class QAbstractItemModel;
class QTreeView;

namespace corvane {
class ICamera;
}

namespace Dataloom {
class CLogicModel;
}

// What the report camera models share: every node shows a check box, a node
// with children shows the state of the leaves below it and passes a written
// state down to them, and the checked cameras are collected in tree order.
namespace Corvane::ReportCameraTree {

// The check state to show: a leaf's stored state (unchecked when none), or
// the state the leaves below a node add up to.
QVariant CheckState(const QAbstractItemModel& model, const QModelIndex& index, const QVariant& stored);
// A write: a check state written on a node with children goes to every
// leaf below it through writeLeaf, and the rows above a written leaf report
// their changed state. Other roles go to writeLeaf as they are.
bool SetData(QAbstractItemModel& model, const QModelIndex& index, const QVariant& value, int role,
             const std::function<bool(const QModelIndex&)>& writeLeaf);

// Whether a row is shown: a tree's search box hides the rows it does not
// find, which stay rows of the model.
using ShownRow = std::function<bool(const QModelIndex&)>;
// The rows of model that view shows; every row of a model it does not show.
ShownRow ShownIn(const QTreeView& view, const QAbstractItemModel& model);

// The check boxes' clicks: the state written on the shown leaves at and below
// index, checking stopping (false) once underLimit says the most is reached.
// Hidden rows keep their state, so the operator changes only what he sees.
bool UpdateCheckedLeaves(QAbstractItemModel& model, const QModelIndex& index, Qt::CheckState state,
                         const std::function<bool()>& underLimit, const ShownRow& shown);
// Whether a shown leaf at or below index, among the rows model holds, is not
// checked. Through a proxy or a search this can differ from the state index
// reports, which also counts the rows left out or hidden.
bool HasUncheckedLeaf(const QAbstractItemModel& model, const QModelIndex& index, const ShownRow& shown);

// Section 0 of the horizontal header: "All", left and centred, unchecked,
// a box tied to the rows.
void InitHeader(QAbstractItemModel& model, const QString& allText);

// Depth-first below parent, parent before children, skipping unchecked
// subtrees; partially checked nodes are walked.
QVector<corvane::ICamera*> CheckedCameras(const Dataloom::CLogicModel& model, const QModelIndex& parent);
void AppendCheckedCameraIDs(const QAbstractItemModel& model, QVector<unsigned int>& cameraIDs,
                            const QModelIndex& parent);
void CheckedCameraStructs(const Dataloom::CLogicModel& model, QVector<corvane::CameraStruct>& cameras);
// The top-level group rows that are not unchecked, in row order.
QVector<QModelIndex> CheckedGroups(const QAbstractItemModel& model);
void ResetCheckState(QAbstractItemModel& model);
// The camera ID of the row about to go, when it is a camera row.
bool RemovedCameraID(const QAbstractItemModel& model, const QModelIndex& parent, int row, unsigned int& cameraID);
// The camera rows among the rows first to last below parent and below them,
// in row order.
QVector<QModelIndex> CameraRows(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last);
// The camera IDs of the rows first to last below parent that are about to
// go, with the cameras below a group row among them, in row order.
QVector<unsigned int> RemovedCameraIDs(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last);

}  // namespace Corvane::ReportCameraTree
