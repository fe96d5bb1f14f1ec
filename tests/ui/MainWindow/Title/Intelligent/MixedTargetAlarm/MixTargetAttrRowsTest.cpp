// The capture cards' attribute rows: order, mask bits, slot overflow,
// titles, icons and values for faces, persons and vehicles.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrRows.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QWidget>

#include "logical/Alarm/VehicleBrandTable.h"
#include "support/BuildPaths.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

namespace mix_target_attr_rows_test {

namespace Rows = Corvane::MixTargetAttrRows;
using Corvane::CMixTargetNoIconPropItem;
using Corvane::CMixTargetPropItem;
using Corvane::CMixTargetSetupWid;
using MaskSet = CMixTargetSetupWid::MaskSet;
using Lines = std::vector<std::string>;

const char kContext[] = "Corvane::CObjectPropertyWid";
const char kSelDir[] = ":/MixedTargetPropSel/Images/Alarm/MixedTargetAlarmDlg/PropertySelect/";
const char kNorDir[] = ":/MixedTargetPropNor/Images/Alarm/MixedTargetAlarmDlg/PropertyNormal/";

void SetMasks(MaskSet set, std::uint32_t word1, std::uint32_t word2 = 0)
{
    _TARGET_ATTR_TYPE_ masks;
    masks.dwWord[1] = word1;
    masks.dwWord[2] = word2;
    CMixTargetSetupWid::SetAttrMask(set, masks);
}

// A card's slots as the cards hold them: child items in slot order.
template <class Item>
class Slots
{
public:
    explicit Slots(int count)
    {
        for (int index = 0; index < count; ++index)
            m_items.append(new Item(&m_card));
    }
    const QList<Item*>& Items() const { return m_items; }

private:
    QWidget m_card;
    QList<Item*> m_items;
};

// "title [icon file] #number {swatch}" per slot, "-" for a hidden one; the
// icon path must lead to a resource.
std::string Describe(const CMixTargetPropItem& item)
{
    if (!item.IsContentVisible())
        return "-";
    std::string line = item.GetText().toStdString();
    const QString pic = item.GetPic();
    if (!pic.isEmpty()) {
        EXPECT_TRUE(QFile::exists(pic)) << pic.toStdString();
        const bool normal = pic.startsWith(kNorDir);
        EXPECT_TRUE(normal || pic.startsWith(kSelDir)) << pic.toStdString();
        line += " [" + pic.mid(pic.lastIndexOf('/') + 1).toStdString() + "]";
    }
    if (!item.GetNumberText().isEmpty())
        line += " #" + item.GetNumberText().toStdString();
    if (item.GetColorStyle() != "background-color: none;")
        line += " {" + item.GetColorStyle().toStdString() + "}";
    return line;
}

std::string Describe(const CMixTargetNoIconPropItem& item)
{
    if (!item.IsContentVisible())
        return "-";
    if (item.IsColorShown())
        return item.GetText().toStdString() + ": {" + item.GetColorStyle().toStdString() + "}";
    return item.GetText().toStdString() + ": " + item.GetItemText().toStdString();
}

template <class Item>
Lines Describe(const Slots<Item>& card)
{
    Lines lines;
    for (const Item* item : card.Items())
        lines.push_back(Describe(*item));
    return lines;
}

Rows::FaceInfo SampleFace()
{
    Rows::FaceInfo face;
    face.nAge = 34;
    face.nGender = 2;
    face.nGlasses = 1;
    return face;
}

Rows::HumanInfo SamplePerson()
{
    Rows::HumanInfo person;
    person.nTopsColor = 5;
    person.nTopsType = 2;
    person.nBottomsColor = 2;
    person.nBottomsType = 3;
    person.nGender = 1;
    person.nGlasses = 2;
    person.nBackpack = 2;
    person.nCarry = 1;
    person.nHat = 2;
    person.nMask = 1;
    person.nHair = 2;
    person.nNation = 1;
    person.nPassenger = 2;
    person.nAgeGroup = 3;
    person.bThreeWheel = true;
    return person;
}

constexpr std::uint32_t kAllPersonBits =
    0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x40 | 0x80 | 0x100 | 0x800 | 0x4000 | 0x8000 | 0x100000 | 0x200000;

class MixTargetAttrRowsTest : public ::testing::Test
{
protected:
    // The brand names the client ships.
    static void SetUpTestSuite()
    {
        corvane::ReloadVehicleBrandTable(corvane::test::SourcePath("resources/VehicleBrand.dat"));
    }

    void TearDown() override
    {
        for (MaskSet set : {MaskSet::Face, MaskSet::Human, MaskSet::Car, MaskSet::TwoWheel, MaskSet::ThreeWheel})
            CMixTargetSetupWid::SetAttrMask(set, _TARGET_ATTR_TYPE_());
    }
};

TEST_F(MixTargetAttrRowsTest, PersonRowsComeInTheirOrderAndStopAtTheSixthSlot)
{
    // Eight rows on: Tops, Bottoms, Gender, Glasses, Hat, Hair, Extra
    // Passenger, Age group. The last two have no slot left.
    SetMasks(MaskSet::Human, 0x1 | 0x2 | 0x20 | 0x4 | 0x100 | 0x8000 | 0x100000 | 0x8);
    Slots<CMixTargetPropItem> card(6);
    Rows::WritePersonRows(card.Items(), SamplePerson(), corvane::INTEL_OBJECT_HUMAN, kContext);
    const Lines expected = {
        "Tops [long_Sleeve_sel.svg] {background-color: rgb(205, 34, 34);}",
        "Bottoms [skirt_sel.svg] {background-color: rgb(192,192,192);}",
        "Gender [male_sel.svg]",
        "Wear Glasses [glasses_nor.svg]",
        "Hat [hat_sel.svg]",
        "Hair [long_hair_sel.svg]",
    };
    EXPECT_EQ(expected, Describe(card));
}

TEST_F(MixTargetAttrRowsTest, EachPersonRowShowsTheIconOfItsCode)
{
    struct Case
    {
        std::uint32_t bit;
        int Rows::HumanInfo::*code;
        std::vector<std::pair<int, std::string>> shown;  // code, line
    };
    const Case cases[] = {
        {0x1,
         &Rows::HumanInfo::nTopsType,
         {{1, "Tops [short_Sleeve_sel.svg]"}, {2, "Tops [long_Sleeve_sel.svg]"}, {3, "Tops"}}},
        {0x2,
         &Rows::HumanInfo::nBottomsType,
         {{1, "Bottoms [short_trousers_sel.svg]"},
          {2, "Bottoms [long_trousers_sel.svg]"},
          {3, "Bottoms [skirt_sel.svg]"},
          {0, "Bottoms"}}},
        {0x20,
         &Rows::HumanInfo::nGender,
         {{1, "Gender [male_sel.svg]"}, {2, "Gender [female_sel.svg]"}, {3, "Gender"}}},
        {0x4,
         &Rows::HumanInfo::nGlasses,
         {{1, "Wear Glasses [glasses_sel.svg]"}, {2, "Wear Glasses [glasses_nor.svg]"}, {0, "Wear Glasses"}}},
        {0x40,
         &Rows::HumanInfo::nBackpack,
         {{1, "Backpack [bag_nor.svg]"}, {2, "Backpack [bag_sel.svg]"}, {3, "Backpack"}}},
        {0x80, &Rows::HumanInfo::nCarry, {{1, "Carry [thing_nor.svg]"}, {2, "Carry [thing_sel.svg]"}}},
        {0x100, &Rows::HumanInfo::nHat, {{1, "Hat [hat_nor.svg]"}, {2, "Hat [hat_sel.svg]"}}},
        {0x4000, &Rows::HumanInfo::nMask, {{1, "Mask [mask_nor.svg]"}, {2, "Mask [mask_sel.svg]"}, {-1, "Mask"}}},
        {0x8000, &Rows::HumanInfo::nHair, {{1, "Hair [short_hair_sel.svg]"}, {2, "Hair [long_hair_sel.svg]"}}},
        {0x800, &Rows::HumanInfo::nNation, {{1, "Nation [non_ethnic_sel.svg]"}, {2, "Nation [ethnic_sel.svg]"}}},
        {0x100000,
         &Rows::HumanInfo::nPassenger,
         {{1, "Extra Passenger [bike_single_sel.svg]"},
          {2, "Extra Passenger [bike_multi_sel.svg]"},
          {4, "Extra Passenger"}}},
        {0x8,
         &Rows::HumanInfo::nAgeGroup,
         {{1, "Teenage [ageG_child_sel.svg]"},
          {2, "Youth [ageG_young_sel.svg]"},
          {3, "Middle-aged [ageG_middle_sel.svg]"},
          {4, "Elderly [ageG_old_sel.svg]"},
          {5, "Infant [ageG_infant_sel .svg]"},
          {6, "Child [ageG_kid_sel.svg]"},
          {7, "Adolescent [ageG_teenager_sel.svg]"},
          {8, "Prime [ageG_prime_sel.svg]"},
          {9, "Midage [ageG_middleAged_sel.svg]"},
          {0, "Age Group"},
          {10, "Age Group"}}},
    };
    for (const Case& c : cases) {
        SetMasks(MaskSet::Human, c.bit);
        for (const auto& [code, line] : c.shown) {
            Rows::HumanInfo person;
            person.*c.code = code;
            Slots<CMixTargetPropItem> card(6);
            Rows::WritePersonRows(card.Items(), person, corvane::INTEL_OBJECT_HUMAN, kContext);
            const Lines expected = {line, "-", "-", "-", "-", "-"};
            EXPECT_EQ(expected, Describe(card)) << line << " from code " << code;
        }
    }
}

TEST_F(MixTargetAttrRowsTest, NonMotorRowsUseTheNonMotorMasksForBothKinds)
{
    SetMasks(MaskSet::Human, 0x8000);
    SetMasks(MaskSet::TwoWheel, 0x200000);
    SetMasks(MaskSet::ThreeWheel, 0x40);
    struct Case
    {
        corvane::INTEL_ALARM_OBJECT_TYPE kind;
        bool threeWheel;
        const char* first;
    };
    const Case cases[] = {
        {corvane::INTEL_OBJECT_BICYCLE, false, "Non-Motor Vehicle Type [isTwoWheel_sel.svg]"},
        {corvane::INTEL_OBJECT_TRICYCLE, true, "Non-Motor Vehicle Type [isThreeWheel_sel.svg]"},
        {corvane::INTEL_OBJECT_HUMAN, false, "Hair"},
    };
    for (const Case& c : cases) {
        Rows::HumanInfo person;
        person.bThreeWheel = c.threeWheel;
        Slots<CMixTargetPropItem> card(6);
        Rows::WritePersonRows(card.Items(), person, c.kind, kContext);
        EXPECT_EQ(c.first, Describe(card)[0]) << c.kind;
        EXPECT_EQ("-", Describe(card)[1]) << c.kind;
    }
    // A body whose masks select the vehicle type shows the two-wheel icon.
    SetMasks(MaskSet::Human, 0x200000);
    Slots<CMixTargetPropItem> card(6);
    Rows::WritePersonRows(card.Items(), Rows::HumanInfo(), corvane::INTEL_OBJECT_HUMAN, kContext);
    EXPECT_EQ("Non-Motor Vehicle Type [isTwoWheel_sel.svg]", Describe(card)[0]);
}

TEST_F(MixTargetAttrRowsTest, FaceRowsGoFirstAndReplaceThePersonsGenderAndGlasses)
{
    SetMasks(MaskSet::Face, 0x400000 | 0x20 | 0x4);
    SetMasks(MaskSet::Human, 0x20 | 0x4 | 0x1 | 0x2 | 0x40 | 0x80);
    Slots<CMixTargetPropItem> card(6);
    Rows::WriteFaceAndPersonRows(card.Items(), SampleFace(), SamplePerson(), corvane::INTEL_OBJECT_HUMAN, kContext);
    const Lines expected = {
        "Age #34",
        "Gender [female_sel.svg]",
        "Glasses [glasses_sel.svg]",
        "Tops [long_Sleeve_sel.svg] {background-color: rgb(205, 34, 34);}",
        "Bottoms [skirt_sel.svg] {background-color: rgb(192,192,192);}",
        "Backpack [bag_sel.svg]",
    };
    EXPECT_EQ(expected, Describe(card));

    // With the face's gender and glasses off, the person's take their place,
    // titled as on a face card.
    SetMasks(MaskSet::Face, 0x400000);
    Slots<CMixTargetPropItem> again(6);
    Rows::WriteFaceAndPersonRows(again.Items(), SampleFace(), SamplePerson(), corvane::INTEL_OBJECT_HUMAN, kContext);
    const Lines second = {
        "Age #34",
        "Tops [long_Sleeve_sel.svg] {background-color: rgb(205, 34, 34);}",
        "Bottoms [skirt_sel.svg] {background-color: rgb(192,192,192);}",
        "Gender [male_sel.svg]",
        "Glasses [glasses_nor.svg]",
        "Backpack [bag_sel.svg]",
    };
    EXPECT_EQ(second, Describe(again));
}

TEST_F(MixTargetAttrRowsTest, AFaceElementShowsOnlyFaceRows)
{
    struct Case
    {
        std::uint32_t faceMask;
        int age;
        int gender;
        Lines expected;
    };
    const Case cases[] = {
        {0x400000 | 0x20 | 0x4,
         34,
         2,
         {"Age #34", "Gender [female_sel.svg]", "Glasses [glasses_sel.svg]", "-", "-", "-"}},
        {0x20, 34, 1, {"Gender [male_sel.svg]", "-", "-", "-", "-", "-"}},
        {0x400000, 0, 1, {"Age", "-", "-", "-", "-", "-"}},
        {0x400000, 256, 1, {"Age", "-", "-", "-", "-", "-"}},
        {0x400000, 255, 1, {"Age #255", "-", "-", "-", "-", "-"}},
        {0x20, 1, 3, {"Gender", "-", "-", "-", "-", "-"}},
        {0, 1, 1, {"-", "-", "-", "-", "-", "-"}},
    };
    // Person bits do not reach a face element's card.
    SetMasks(MaskSet::Human, kAllPersonBits);
    for (const Case& c : cases) {
        SetMasks(MaskSet::Face, c.faceMask);
        Rows::FaceInfo face = SampleFace();
        face.nAge = c.age;
        face.nGender = c.gender;
        Slots<CMixTargetPropItem> card(6);
        Rows::WriteFaceRows(card.Items(), face, kContext);
        EXPECT_EQ(c.expected, Describe(card)) << c.faceMask << " age " << c.age;
    }
}

TEST_F(MixTargetAttrRowsTest, VehicleRowsShowPlateModelBrandAndColour)
{
    Rows::VehicleInfo vehicle;
    vehicle.strPlateNo =
        "\xE4\xBA\xAC"
        "A12345";  // a province character in UTF-8
    vehicle.nVehicleType = 9;
    vehicle.nBrand = 1053;  // of the vehicle search's brand table
    vehicle.nSubBrand = 2;
    vehicle.nColor = 8;

    struct Case
    {
        const char* what;
        std::uint32_t mask;
        Lines expected;
    };
    const std::string plate = "Plate No.: " + vehicle.strPlateNo;
    const std::string brandLine = "Brand: Volkswagen-Passat";
    const Case cases[] = {
        {"all on",
         0x200000 | 0x8 | 0x2 | 0x1,
         {plate, "Vehicle Model: SUV/MPV", brandLine, "Vehicle Color: {background-color: rgb(234, 196, 26);}", "-", "-",
          "-", "-", "-"}},
        {"brand without colour", 0x2, {brandLine, "-", "-", "-", "-", "-", "-", "-", "-"}},
        {"colour alone",
         0x1,
         {"Vehicle Color: {background-color: rgb(234, 196, 26);}", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {"person bits do nothing", 0x4 | 0x20, {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SetMasks(MaskSet::Car, 0, c.mask);
        Slots<CMixTargetNoIconPropItem> card(9);
        Rows::WriteVehicleRows(card.Items(), vehicle, kContext);
        EXPECT_EQ(c.expected, Describe(card)) << c.what;
    }
}

TEST_F(MixTargetAttrRowsTest, UnknownVehicleValuesShowAnEmptyValue)
{
    SetMasks(MaskSet::Car, 0, 0x8 | 0x2);
    struct Case
    {
        int type;
        int brand;
        int subBrand;
        Lines expected;
    };
    const Case cases[] = {
        {16, 1053, 2, {"Vehicle Model: ", "Brand: Volkswagen-Passat"}},
        {0, 1053, 2, {"Vehicle Model: ", "Brand: Volkswagen-Passat"}},
        // A brand the table lacks, or a sub-brand it lacks, shows no brand
        // rather than the table's first one.
        {1, 4000, 1, {"Vehicle Model: Large-Size Coach", "Brand: "}},
        {15, 1053, 99, {"Vehicle Model: Pickup Truck", "Brand: "}},
        {13, 0, 0, {"Vehicle Model: Sedan", "Brand: "}},
    };
    for (const Case& c : cases) {
        Rows::VehicleInfo vehicle;
        vehicle.nVehicleType = c.type;
        vehicle.nBrand = c.brand;
        vehicle.nSubBrand = c.subBrand;
        Slots<CMixTargetNoIconPropItem> card(9);
        Rows::WriteVehicleRows(card.Items(), vehicle, kContext);
        const Lines shown = Describe(card);
        EXPECT_EQ(c.expected, Lines(shown.begin(), shown.begin() + 2)) << c.type << " " << c.brand;
        EXPECT_EQ("-", shown[2]);
    }
}

TEST_F(MixTargetAttrRowsTest, CardsFilledEarlierKeepTheirRowsWhenTheMasksChange)
{
    SetMasks(MaskSet::Human, 0x20);
    Slots<CMixTargetPropItem> before(6);
    Rows::WritePersonRows(before.Items(), SamplePerson(), corvane::INTEL_OBJECT_HUMAN, kContext);
    SetMasks(MaskSet::Human, 0x40);
    Slots<CMixTargetPropItem> after(6);
    Rows::WritePersonRows(after.Items(), SamplePerson(), corvane::INTEL_OBJECT_HUMAN, kContext);
    EXPECT_EQ("Gender [male_sel.svg]", Describe(before)[0]);
    EXPECT_EQ("Backpack [bag_sel.svg]", Describe(after)[0]);
}

}  // namespace mix_target_attr_rows_test
