#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/ViewStruct.h"

// The text forms of the list columns ViewInfo.CameraIDs and
// CustomSplit.GridPositions. Readers take texts written by any client:
// malformed pieces are logged and skipped, never trusted.
namespace corvane::ViewListText {

// Exactly View::kCameraSlotCount numbers joined by ",": a shorter list is
// filled with empty slots (-1), a longer one cut.
std::string JoinCameraIDs(const std::vector<std::uint32_t>& cameraIds);

// One entry per number between commas, empty pieces skipped, at most
// View::kCameraSlotCount entries. "-1" and numbers beyond 32 bits read as
// View::kEmptySlot.
std::vector<std::uint32_t> SplitCameraIDs(const std::string& text);

// Each cell as its four numbers joined by ",", cells joined by ";".
std::string JoinGridPositions(const std::vector<GridPosition>& positions);

// One cell per piece between semicolons, empty pieces skipped. A cell needs
// four 32-bit numbers; numbers after the fourth are ignored.
std::vector<GridPosition> SplitGridPositions(const std::string& text);

}  // namespace corvane::ViewListText
