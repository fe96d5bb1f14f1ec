#pragma once

#include <cstddef>
#include <cstdint>

// The records in which the event pages and the rule-area drawing exchange
// region polygons and crossing lines. Positions are stored normalised to the
// rule space (x ÷ width, y ÷ height, 0 to 1); all-zero coordinates mark an
// empty record. The layouts are fixed: the pages store these records as they
// are.

struct tagCORVA_POINT
{
    float x = 0;
    float y = 0;
};

// One region polygon of a behaviour-analysis rule, at most four vertices.
struct tagCORVA_POLYGON_EX
{
    static constexpr std::uint32_t kMaxPoints = 4;

    // Neither read nor changed here; copied whole with the record.
    std::uint32_t reserved[3] = {0, 0, 0};
    std::uint32_t pointCount = 0;
    tagCORVA_POINT points[kMaxPoints];
};

// One crossing line; direction 0 both ways ("A<->B"), 1 "A->B", 2 "B->A".
struct tagCORVA_LINE_EX
{
    tagCORVA_POINT start;
    tagCORVA_POINT end;
    std::int32_t direction = 0;
    std::uint8_t reserved[4] = {0, 0, 0, 0};
};

static_assert(sizeof(tagCORVA_POINT) == 8, "the point record is 8 bytes");
static_assert(sizeof(tagCORVA_POLYGON_EX) == 48, "the polygon record is 48 bytes");
static_assert(sizeof(tagCORVA_LINE_EX) == 24, "the line record is 24 bytes");
static_assert(offsetof(tagCORVA_POLYGON_EX, pointCount) == 12 && offsetof(tagCORVA_POLYGON_EX, points) == 16,
              "the polygon's vertices follow its count");
static_assert(offsetof(tagCORVA_LINE_EX, direction) == 16, "the line's direction follows its ends");
