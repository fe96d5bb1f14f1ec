#pragma once

// The vehicle brand names of the vehicle detection alarms and the vehicle
// vocabulary: records of a code (brand << 16 | sub-brand << 8 | model) and a
// name, read once from the data file beside the executable. The file's names
// are GBK; the table holds them in UTF-8.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QString;

namespace corvane {

// One record of the brand file, as it lies there (little-endian).
struct VBR_STRING_MAPPING
{
    std::uint32_t dwCode;
    char szName[256];  // GBK, NUL-ended
};

static_assert(sizeof(VBR_STRING_MAPPING) == 260, "a brand record: 260 bytes");

class CVehicleBrandTable
{
public:
    static constexpr std::size_t kMaxRecords = 9000;
    static constexpr const char* kFileName = "VehicleBrand.dat";

    CVehicleBrandTable() = default;

    // A whole number of records, at most kMaxRecords, each name ending
    // within its field; false (logged), the table empty, for a file that is
    // missing or is not such a file.
    bool Load(const QString& path);

    // The name of the first record with the code; null for none.
    const std::string* Find(std::uint32_t code) const;
    std::size_t Size() const { return m_vecRecords.size(); }

private:
    std::vector<std::pair<std::uint32_t, std::string>> m_vecRecords;
};

// The process-wide table, read from the file beside the executable on first
// use. A reader keeps what it was handed even when the table is read anew.
std::shared_ptr<const CVehicleBrandTable> VehicleBrandTable();
// Reads the process-wide table from path instead; false as Load.
bool ReloadVehicleBrandTable(const QString& path);

}  // namespace corvane

// Copies the brand name of the code into name (256 bytes), NUL-ended and cut
// at a character where it is longer; an unknown code gives the empty name.
// Returns 1.
int TST_GetVBRString(int code, char* name);
