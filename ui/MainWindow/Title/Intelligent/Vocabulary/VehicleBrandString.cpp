// The vehicle model table of the vehicle capture cards. A model's name is its
// brand's name from the vehicle search's brand table, the model and, for a
// model-year record, the year (the byte counts years since 2000).
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleBrandString.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

namespace Corvane {

namespace {

struct VehicleModelRow
{
    std::uint16_t brand;  // code of the brand table
    std::uint8_t sub;
    std::uint8_t year;  // 0: any year
    const char* model;
};

const VehicleModelRow kVehicleModelRows[] = {
    {1028, 1, 0, "A4L"},      {1028, 2, 0, "A6L"},      {1028, 2, 12, "A6L"},     {1028, 3, 0, "Q5"},
    {1031, 1, 0, "Excelle"},  {1031, 2, 0, "Regal"},    {1031, 3, 0, "GL8"},      {1036, 1, 0, "C-Class"},
    {1036, 2, 0, "E-Class"},  {1036, 3, 0, "Sprinter"}, {1037, 1, 0, "3 Series"}, {1037, 2, 0, "5 Series"},
    {1037, 3, 0, "X5"},       {1043, 1, 0, "Accord"},   {1043, 2, 0, "Civic"},    {1043, 3, 0, "CR-V"},
    {1043, 3, 16, "CR-V"},    {1045, 1, 0, "F3"},       {1045, 2, 0, "Qin"},      {1045, 3, 0, "Tang"},
    {1053, 1, 0, "Jetta"},    {1053, 2, 0, "Passat"},   {1053, 3, 0, "Santana"},  {1053, 4, 0, "Tiguan"},
    {1053, 2, 18, "Passat"},  {1060, 1, 0, "Corolla"},  {1060, 2, 0, "Camry"},    {1060, 3, 0, "RAV4"},
    {1060, 4, 0, "Hiace"},    {1064, 1, 0, "Focus"},    {1064, 2, 0, "Mondeo"},   {1064, 3, 0, "Transit"},
    {1083, 1, 0, "Emgrand"},  {1083, 2, 0, "Boyue"},    {1123, 1, 0, "Sylphy"},   {1123, 2, 0, "Teana"},
    {1123, 3, 0, "X-Trail"},  {1121, 1, 0, "K3"},       {1121, 2, 0, "Sportage"}, {1149, 1, 0, "Elantra"},
    {1149, 2, 0, "Tucson"},   {1151, 1, 0, "Cruze"},    {1151, 2, 0, "Malibu"},   {1134, 1, 0, "Octavia"},
    {1139, 1, 0, "Model 3"},  {1139, 2, 0, "Model S"},  {1144, 1, 0, "XC60"},     {1633, 1, 0, "ZK6122"},
    {1571, 1, 0, "KLQ6129"},  {1559, 1, 0, "Aumark"},   {1629, 1, 0, "J6P"},      {1621, 1, 0, "Hongguang"},
    {1597, 1, 0, "N-Series"}, {1639, 1, 0, "HOWO"},
};

std::uint32_t VehicleModelCode(const VehicleModelRow& row)
{
    return (std::uint32_t(row.brand) << 16) | (std::uint32_t(row.sub) << 8) | row.year;
}

std::string VehicleModelName(const VehicleModelRow& row)
{
    const char* brand = CVehicleDataPublic::GetBrandSourceName(row.brand);
    std::string name = std::string(brand ? brand : "") + "-" + row.model;
    if (row.year != 0)
        name += "-" + std::to_string(2000 + row.year);
    return name;
}

}  // namespace

std::optional<std::string> FindVehicleBrandString(std::uint32_t key)
{
    const auto row =
        std::find_if(std::begin(kVehicleModelRows), std::end(kVehicleModelRows),
                     [key](const VehicleModelRow& candidate) { return VehicleModelCode(candidate) == key; });
    if (row == std::end(kVehicleModelRows))
        return std::nullopt;
    return VehicleModelName(*row);
}

}  // namespace Corvane

int TST_GetVBRString(std::uint32_t key, char* buffer)
{
    const std::string name =
        Corvane::FindVehicleBrandString(key).value_or(Corvane::VehicleModelName(Corvane::kVehicleModelRows[0]));
    const std::size_t length = std::min(name.size(), Corvane::kVehicleBrandStringSize - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return 1;
}
