#include "logical/Entity/DatabaseSession/ViewListText.h"

#include <charconv>
#include <limits>
#include <optional>

#include "libFoundry/Log.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/Loggers.h"

namespace corvane::ViewListText {

namespace {

using corvane::loggers::kLogical;

std::string Trimmed(const std::string& text)
{
    const char* const blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The pieces between separators, empty ones left out.
std::vector<std::string> Pieces(const std::string& text, const char* separator)
{
    std::vector<std::string> pieces;
    for (const std::string& piece : Foundry::StringUtil::SplitString(text, separator)) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

// A whole piece as a decimal number, blanks around it allowed; nothing when
// it holds anything else. Numbers beyond 64 bits saturate.
std::optional<std::int64_t> ParseNumber(const std::string& piece)
{
    const std::string text = Trimmed(piece);
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Camera IDs are written as signed 32-bit numbers; unsigned ones are read too.
std::optional<std::uint32_t> ParseCameraID(const std::string& piece)
{
    const std::optional<std::int64_t> value = ParseNumber(piece);
    if (!value)
        return std::nullopt;
    if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::uint32_t>::max()) {
        FOUNDRY_LOG_ERROR(kLogical, "Stored camera ID \"%s\" is out of range; the slot is read as empty.",
                          piece.c_str());
        return View::kEmptySlot;
    }
    return static_cast<std::uint32_t>(*value);
}

std::optional<GridPosition> ParseGridPosition(const std::string& piece)
{
    std::vector<std::int32_t> numbers;
    for (const std::string& number : Pieces(piece, ",")) {
        const std::optional<std::int64_t> value = ParseNumber(number);
        if (!value || !FitsInt32(*value))
            return std::nullopt;
        numbers.push_back(static_cast<std::int32_t>(*value));
    }
    if (numbers.size() < 4)
        return std::nullopt;
    return GridPosition{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Join(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    return text;
}

}  // namespace

std::string JoinCameraIDs(const std::vector<std::uint32_t>& cameraIds)
{
    if (cameraIds.size() > View::kCameraSlotCount) {
        FOUNDRY_LOG_ERROR(kLogical, "A view holds %zu camera slots; only the first %zu are stored.", cameraIds.size(),
                          View::kCameraSlotCount);
    }
    std::vector<std::string> numbers;
    for (std::size_t slot = 0; slot < View::kCameraSlotCount; ++slot) {
        const std::uint32_t cameraId = slot < cameraIds.size() ? cameraIds[slot] : View::kEmptySlot;
        numbers.push_back(std::to_string(static_cast<std::int32_t>(cameraId)));
    }
    return Join(numbers, ",");
}

std::vector<std::uint32_t> SplitCameraIDs(const std::string& text)
{
    std::vector<std::uint32_t> cameraIds;
    for (const std::string& piece : Pieces(text, ",")) {
        if (cameraIds.size() == View::kCameraSlotCount) {
            FOUNDRY_LOG_ERROR(kLogical, "A stored camera list holds more than %zu slots; the rest is ignored.",
                              View::kCameraSlotCount);
            break;
        }
        const std::optional<std::uint32_t> cameraId = ParseCameraID(piece);
        if (cameraId)
            cameraIds.push_back(*cameraId);
        else
            FOUNDRY_LOG_ERROR(kLogical, "Stored camera list piece \"%s\" is no number; it is skipped.", piece.c_str());
    }
    return cameraIds;
}

std::string JoinGridPositions(const std::vector<GridPosition>& positions)
{
    std::vector<std::string> cells;
    for (const GridPosition& position : positions) {
        cells.push_back(
            Join(std::vector<std::string>{std::to_string(position.Row), std::to_string(position.Column),
                                          std::to_string(position.RowSpan), std::to_string(position.ColumnSpan)},
                 ","));
    }
    return Join(cells, ";");
}

std::vector<GridPosition> SplitGridPositions(const std::string& text)
{
    std::vector<GridPosition> positions;
    for (const std::string& piece : Pieces(text, ";")) {
        const std::optional<GridPosition> position = ParseGridPosition(piece);
        if (position)
            positions.push_back(*position);
        else
            FOUNDRY_LOG_ERROR(kLogical, "Stored grid cell \"%s\" is not four numbers; it is skipped.", piece.c_str());
    }
    return positions;
}

}  // namespace corvane::ViewListText
