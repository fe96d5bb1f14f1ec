#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

namespace View {

enum ViewType : std::int32_t
{
    DefaultView = 0,
    CustomView = 1,
};

// The window layout of a view; the fixed layouts are the window counts of
// the view code, SplitCustom a free grid kept as a CustomSplitStruct.
enum SplitType : std::int32_t
{
    SplitCustom = 200,
};

// Every view keeps one camera slot per window of the largest fixed layout.
constexpr std::size_t kCameraSlotCount = 64;
constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
// The ID of a layout that no CustomSplit row holds.
constexpr std::uint32_t kNoCustomSplit = 0xFFFFFFFF;

}  // namespace View

// One cell of a free grid layout, in grid rows and columns.
struct GridPosition
{
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t RowSpan = 0;
    std::int32_t ColumnSpan = 0;

    bool operator==(const GridPosition& other) const
    {
        return Row == other.Row && Column == other.Column && RowSpan == other.RowSpan
            && ColumnSpan == other.ColumnSpan;
    }
    bool operator!=(const GridPosition& other) const { return !(*this == other); }
};

// A free grid layout; ID is View::kNoCustomSplit while no CustomSplit row
// holds it.
struct CustomSplitStruct
{
    std::uint32_t ID = View::kNoCustomSplit;
    std::int32_t GridNum = 0;
    std::int32_t RowStretch = 0;
    std::int32_t ColumnStretch = 0;
    std::vector<GridPosition> GridPositions;
};

// A view as a copyable record: one camera ID per window slot, kEmptySlot for
// an empty window.
struct ViewStruct
{
    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;
    View::ViewType ViewType = View::DefaultView;
    View::SplitType SplitType = View::SplitType(0);
    std::vector<std::uint32_t> CameraIDs = std::vector<std::uint32_t>(View::kCameraSlotCount, View::kEmptySlot);
    CustomSplitStruct CustomSplit;
};

}  // namespace corvane
