#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/ViewStruct.h"

namespace corvane {

// Table ViewInfo of the entity database: the saved live-view layouts.
class ViewSession
{
public:
    // Appends every view in the database's order, each with the camera list
    // as stored; a view of split type View::SplitCustom carries its
    // CustomSplit row (the empty layout when that row is missing), every
    // other view the empty layout.
    static void Query(std::vector<ViewStruct>& views);
    // The largest ID, 0 for an empty table.
    static std::int32_t QueryMaxID();
    // CustomSplitID is the ID of the view's layout.
    static void Insert(const ViewStruct& view);
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateViewType(View::ViewType type, unsigned int id);
    static void UpdateSplitType(View::SplitType type, unsigned int id);
    static void UpdateCustomSplitID(unsigned int customSplitId, unsigned int id);
    static void UpdateCameraIDs(const std::vector<unsigned int>& cameraIds, unsigned int id);
    // The view's CustomSplit row stays.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
