#pragma once

#include <functional>

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

class QAbstractItemModel;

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

// The check boxes' clicks: the state written on the leaves at and below
// index, checking stopping (false) once underLimit says the most is reached.
bool UpdateCheckedLeaves(QAbstractItemModel& model, const QModelIndex& index, Qt::CheckState state,
                         const std::function<bool()>& underLimit);
// Whether a leaf at or below index, among the rows model shows, is not
// checked. Through a filter this can differ from the state index reports,
// which also counts the rows the filter leaves out.
bool HasUncheckedLeaf(const QAbstractItemModel& model, const QModelIndex& index);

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
