// The vehicle model table: lookups by code, the documented fallback of
// TST_GetVBRString and names built on the vehicle search's brand table.
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleBrandString.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

namespace vehicle_brand_string_test {

std::uint32_t Key(std::uint32_t brand, std::uint32_t sub, std::uint32_t year = 0)
{
    return (brand << 16) | (sub << 8) | year;
}

std::string Lookup(std::uint32_t key)
{
    char buffer[Corvane::kVehicleBrandStringSize];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(1, TST_GetVBRString(key, buffer));
    EXPECT_NE(nullptr, std::memchr(buffer, '\0', sizeof buffer)) << "zero-terminated";
    return buffer;
}

TEST(VehicleBrandStringTest, KeysFindTheirModelOrNothing)
{
    struct Case
    {
        std::uint32_t key;
        const char* name;  // null: no model
    };
    const Case cases[] = {
        {Key(1028, 1), "AUDI-A4L"},
        {Key(1053, 2), "Volkswagen-Passat"},
        {Key(1053, 2, 18), "Volkswagen-Passat-2018"},
        {Key(1053, 2, 17), nullptr},
        {Key(1053, 0), nullptr},
        {Key(1028, 1) | 0x01000000u, nullptr},
        {0, nullptr},
        {0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases) {
        const auto name = Corvane::FindVehicleBrandString(c.key);
        if (c.name)
            EXPECT_EQ(c.name, name.value_or("<none>")) << std::hex << c.key;
        else
            EXPECT_FALSE(name) << std::hex << c.key << " gave " << *name;
        // The exported lookup falls back to the table's first name.
        EXPECT_EQ(c.name ? c.name : "AUDI-A4L", Lookup(c.key)) << std::hex << c.key;
    }
}

TEST(VehicleBrandStringTest, EveryModelIsNamedAfterABrandOfTheBrandTable)
{
    int models = 0;
    for (std::uint32_t brand = 0; brand < 2048; ++brand) {
        for (std::uint32_t sub = 0; sub < 8; ++sub) {
            const auto name = Corvane::FindVehicleBrandString(Key(brand, sub));
            if (!name)
                continue;
            ++models;
            const char* brandName = Corvane::CVehicleDataPublic::GetBrandSourceName(int(brand));
            ASSERT_NE(nullptr, brandName) << *name;
            EXPECT_EQ(std::string(brandName) + "-", name->substr(0, std::strlen(brandName) + 1)) << *name;
            EXPECT_LT(name->size(), Corvane::kVehicleBrandStringSize);
        }
    }
    EXPECT_GT(models, 0);
    EXPECT_EQ(nullptr, Corvane::CVehicleDataPublic::GetBrandSourceName(65535)) << "ALL is no brand";
    EXPECT_EQ(nullptr, Corvane::CVehicleDataPublic::GetBrandSourceName(0)) << "Other is no brand";
}

}  // namespace vehicle_brand_string_test
