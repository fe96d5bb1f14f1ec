#pragma once

// Which of the cameras ticked for a picture search the search covers. A
// ticked group counts as its cameras. A search asks one device, and only a
// camera that is online and whose channel offers picture search can answer:
// the search covers those of the device of the first of them, in tree order,
// and the operator is told which of the other ticked cameras it leaves out.
// Shared by the picture-search pages and the vehicle search page.
#include <vector>

#include <QString>
#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {
class ICamera;
}

namespace Dataloom {
class CLogicModel;
}

namespace Corvane {

struct SearchCameraChoice
{
    // The cameras to search and their records, in tree order.
    std::vector<corvane::ICamera*> cameras;
    QVector<corvane::CameraStruct> records;
    // For the operator: the page's own notice when nothing is ticked, else
    // the ticked cameras left out; empty when every ticked camera is searched.
    QString notice;
};

// The tree's camera of a ticked record; null, logged, when it has gone.
corvane::ICamera* FindTickedCamera(const Dataloom::CLogicModel& tree, const corvane::CameraStruct& record);

// ticked: the records of the ticked cameras in tree order, as the tree's
// model gives them. A camera gone from the tree since is left out unnamed.
// nothingTicked: the page's notice when no camera is ticked.
SearchCameraChoice ChooseSearchCameras(const QVector<corvane::CameraStruct>& ticked,
                                       const Dataloom::CLogicModel& tree, const QString& nothingTicked);

}  // namespace Corvane
