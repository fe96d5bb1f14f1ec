#pragma once

// The rule by which the cameras ticked for a picture search become the
// cameras it asks: a search asks one device, so every ticked camera must be
// a camera of the first one's device; cameras of two devices refuse the
// search. A ticked group counts as its cameras. Shared by the picture-search
// pages and the vehicle search page, which word the refusals themselves.
#include <vector>

#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {
class ICamera;
}

namespace Dataloom {
class CLogicModel;
}

namespace Corvane {

enum class SearchCameraVerdict
{
    Searched,
    NothingTicked,
    // A ticked camera the tree no longer knows.
    CameraGone,
    SeveralDevices,
};

// What a page does with a ticked camera the tree no longer knows.
enum class GoneCamera
{
    RefusesTheSearch,
    IsLeftOut,
};

struct SearchCameraChoice
{
    SearchCameraVerdict verdict = SearchCameraVerdict::NothingTicked;
    // The cameras and records taken, in tree order: all of them when the
    // search is made, else those taken before the refusal.
    std::vector<corvane::ICamera*> cameras;
    QVector<corvane::CameraStruct> records;
};

// The tree's camera of a ticked record; null, logged, when it has gone.
corvane::ICamera* FindTickedCamera(const Dataloom::CLogicModel& tree, const corvane::CameraStruct& record);

// ticked: the records of the ticked cameras in tree order, as the tree's
// model gives them; a camera ticked in two groups counts once. The first
// record that breaks the rule gives the verdict.
SearchCameraChoice ChooseSearchCameras(const QVector<corvane::CameraStruct>& ticked, const Dataloom::CLogicModel& tree,
                                       GoneCamera gone);

}  // namespace Corvane
