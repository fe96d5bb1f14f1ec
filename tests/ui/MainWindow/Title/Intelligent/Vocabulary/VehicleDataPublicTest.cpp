// The vehicle vocabulary: the brand table with the devices' brand codes, the
// brand model, and the colour and type boxes with the devices' keywords.
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <set>

#include "CorvaGUIToolkit/ComboBox.h"

namespace vehicle_data_public_test {

using Corvane::_CAR_MAPPING_LOGO_;
using Corvane::CVehicleDataPublic;

constexpr int kBrandCount = 247;

// Marks every text of the vocabulary's context.
class CVehicleContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(context) == "Corvane::CVehicleDataPublic" ? "<" + QString::fromUtf8(source) + ">"
                                                                           : QString();
    }
};

std::vector<_CAR_MAPPING_LOGO_> Brands(const CVehicleDataPublic& vocabulary)
{
    std::vector<_CAR_MAPPING_LOGO_> brands;
    vocabulary.GetVehicleBrandMap(brands);
    return brands;
}

// The page's look-ups: the first entry of the name, the entry of the code.
int CodeOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, const QString& name)
{
    const auto found = std::find_if(brands.begin(), brands.end(),
                                    [&](const _CAR_MAPPING_LOGO_& brand) { return brand.strBrandName == name; });
    return found == brands.end() ? -1 : found->nBrandCode;
}

QString NameOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, int code)
{
    const auto found = std::find_if(brands.begin(), brands.end(),
                                    [&](const _CAR_MAPPING_LOGO_& brand) { return brand.nBrandCode == code; });
    return found == brands.end() ? QString() : found->strBrandName;
}

TEST(VehicleDataPublicTest, TheBrandTableHoldsTheDevicesCodesInTableOrder)
{
    const CVehicleDataPublic vocabulary;
    const std::vector<_CAR_MAPPING_LOGO_> brands = Brands(vocabulary);
    ASSERT_EQ(kBrandCount, int(brands.size()));
    const struct
    {
        int index;
        int code;
        const char* name;
    } cases[] = {
        {0, 65535, "ALL"},       {1, 0, "Other"},         {2, 1025, "AC Schnitzer"},     {29, 1053, "Volkswagen"},
        {33, 1057, "Dadi"},      {135, 1165, "Kaiyi"},    {136, 1537, "Ankai"},          {146, 1552, "Dongfeng"},
        {147, 1553, "Dongfeng"}, {239, 1660, "Hengshan"}, {240, 1674, "DONG FANG HONG"}, {246, 1680, "Motorcycle"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(one.code, brands[one.index].nBrandCode) << one.index;
        EXPECT_EQ(one.name, brands[one.index].strBrandName) << one.index;
    }

    // Two runs of rising codes that skip what devices never assigned.
    std::set<int> codes;
    for (int index = 0; index < kBrandCount; ++index) {
        EXPECT_TRUE(codes.insert(brands[index].nBrandCode).second) << "code at " << index << " repeats";
        if (index >= 2) {
            EXPECT_GT(brands[index].nBrandCode, brands[index - 1].nBrandCode) << index;
        }
    }
    for (int skipped :
         {1052, 1058, 1065, 1072, 1082, 1087, 1153, 1166, 1536, 1542, 1543, 1545, 1550, 1551, 1558, 1565, 1567,
          1572, 1589, 1591, 1593, 1601, 1617, 1623, 1625, 1627, 1628, 1638, 1640, 1661, 1667, 1673, 1681})
        EXPECT_EQ(0u, codes.count(skipped)) << skipped;
}

TEST(VehicleDataPublicTest, NamesAndCodesLookEachOtherUpExactly)
{
    const CVehicleDataPublic vocabulary;
    const std::vector<_CAR_MAPPING_LOGO_> brands = Brands(vocabulary);
    const struct
    {
        const char* name;
        int code;  // -1: no such name
    } byName[] = {
        {"ALL", 65535},  {"Other", 0}, {"Dongfeng", 1552}, {"DADI", 1054}, {"Dadi", 1057}, {"BMW", 1037},
        {"Truck", 1677}, {"All", -1},  {"bmw", -1},        {"", -1},       {"Audi", -1},   {"AUDI ", -1},
    };
    for (const auto& one : byName)
        EXPECT_EQ(one.code, CodeOf(brands, one.name)) << one.name;
    const struct
    {
        int code;
        const char* name;  // empty: no such code
    } byCode[] = {{1553, "Dongfeng"}, {1028, "AUDI"}, {65535, "ALL"}, {1052, ""}, {1665, ""}, {-1, ""}, {70000, ""}};
    for (const auto& one : byCode)
        EXPECT_EQ(one.name, NameOf(brands, one.code)) << one.code;
}

TEST(VehicleDataPublicTest, TheBrandModelGetsOneFixedRowPerBrandOverWhatWasThere)
{
    const CVehicleDataPublic vocabulary;
    QStandardItemModel fresh(0, 1);
    vocabulary.InitVehicleBrand(&fresh);
    ASSERT_EQ(kBrandCount, fresh.rowCount());
    EXPECT_EQ(1, fresh.columnCount());
    EXPECT_EQ("ALL", fresh.index(0, 0).data().toString());
    EXPECT_EQ("Motorcycle", fresh.index(246, 0).data().toString());
    for (int row = 0; row < kBrandCount; ++row) {
        const QStandardItem* item = fresh.item(row);
        EXPECT_FALSE(item->isEditable()) << row;
        EXPECT_FALSE(item->data(Qt::CheckStateRole).isValid()) << row;
        EXPECT_FALSE(item->data(Qt::ToolTipRole).isValid()) << row;
        EXPECT_FALSE(item->data(Qt::UserRole).isValid()) << row << ": the code is the table's";
    }

    QStandardItemModel used(300, 1);
    for (int row = 0; row < 300; ++row)
        used.setItem(row, 0, new QStandardItem(QStringLiteral("old %1").arg(row)));
    vocabulary.InitVehicleBrand(&used);
    EXPECT_EQ(300, used.rowCount()) << "rows past the table stay";
    EXPECT_EQ("Dongfeng", used.index(147, 0).data().toString());
    EXPECT_EQ("Motorcycle", used.index(246, 0).data().toString());
    EXPECT_EQ("old 247", used.index(247, 0).data().toString());
}

TEST(VehicleDataPublicTest, TheTableHandedOutReplacesTheCallersEntries)
{
    const CVehicleDataPublic vocabulary;
    std::vector<_CAR_MAPPING_LOGO_> brands(400, _CAR_MAPPING_LOGO_{"stale", 7});
    vocabulary.GetVehicleBrandMap(brands);
    ASSERT_EQ(kBrandCount, int(brands.size()));
    EXPECT_EQ(-1, CodeOf(brands, "stale"));
    const std::vector<_CAR_MAPPING_LOGO_> again = Brands(vocabulary);
    for (int index = 0; index < kBrandCount; ++index) {
        EXPECT_EQ(again[index].strBrandName, brands[index].strBrandName) << index;
        EXPECT_EQ(again[index].nBrandCode, brands[index].nBrandCode) << index;
    }
}

struct VehicleBoxCase
{
    const char* what;
    void (*fill)(CorvaGUIToolkit::CComboBox*);
    QStringList texts;
    QStringList keywords;
};

TEST(VehicleDataPublicTest, ColourAndTypeBoxesCarryTheDevicesKeywordsAllFirst)
{
    const VehicleBoxCase cases[] = {
        {"colour",
         &CVehicleDataPublic::InitVehicleColor,
         {"All", "White", "Silver", "Gray", "Black", "Red", "Dark Blue", "Blue", "Yellow", "Green", "Brown", "Pink",
          "Purple", "Dark Grey", "Cyan", "Orange"},
         {"", "white", "silver", "gray", "black", "red", "deepBlue", "blue", "yellow", "green", "brown", "pink",
          "purple", "deepGray", "cyan", "orange"}},
        {"type",
         &CVehicleDataPublic::InitVehicleType,
         {"All", "Large-Size Coach", "Truck", "Saloon", "Minibus", "Small-Size Truck", "Pedestrian", "Bicycle",
          "Tricycle", "SUV/MPV", "Medium-Size Coach", "Motor Vehicle", "Non-Motor Vehicle", "Sedan", "MiniCar",
          "Pickup Truck"},
         {"", "largeBus", "truck", "vehicle", "van", "buggy", "pedestrian", "twoWheelVehicle", "threeWheelVehicle",
          "SUVMPV", "mediumBus", "motorVehicle", "nonmotorVehicle", "smallCar", "miniCar", "pickupTruck"}},
    };
    for (const VehicleBoxCase& one : cases) {
        CorvaGUIToolkit::CComboBox box;
        one.fill(&box);
        QStringList texts;
        QStringList keywords;
        for (int row = 0; row < box.count(); ++row) {
            texts << box.itemText(row);
            const QVariant keyword = box.itemData(row, Qt::UserRole);
            EXPECT_EQ(QMetaType::QString, int(keyword.type())) << one.what << row << ": a text, also when empty";
            keywords << keyword.toString();
            EXPECT_EQ(box.itemText(row), box.itemData(row, Qt::ToolTipRole).toString()) << one.what << row;
        }
        EXPECT_EQ(one.texts, texts) << one.what;
        EXPECT_EQ(one.keywords, keywords) << one.what;
    }
}

// The page shows a result's keyword by finding it among the items' data.
TEST(VehicleDataPublicTest, ResultKeywordsFindTheirTextOnlyWhenSpelledExactly)
{
    CorvaGUIToolkit::CComboBox colours;
    CVehicleDataPublic::InitVehicleColor(&colours);
    CorvaGUIToolkit::CComboBox types;
    CVehicleDataPublic::InitVehicleType(&types);
    const struct
    {
        CorvaGUIToolkit::CComboBox* box;
        const char* keyword;
        const char* text;  // empty: not found
    } cases[] = {
        {&colours, "deepGray", "Dark Grey"},
        {&colours, "mixture", ""},
        {&colours, "Red", ""},
        {&colours, "grey", ""},
        {&types, "vehicle", "Saloon"},
        {&types, "van", "Minibus"},
        {&types, "buggy", "Small-Size Truck"},
        {&types, "smallCar", "Sedan"},
        {&types, "SUVMPV", "SUV/MPV"},
        {&types, "suvmpv", ""},
        {&types, "car", ""},
        {&types, "truck ", ""},
    };
    for (const auto& one : cases) {
        const int row = one.box->findData(QString::fromLatin1(one.keyword), Qt::UserRole, Qt::MatchExactly);
        EXPECT_EQ(one.text, row < 0 ? QString() : one.box->itemText(row)) << one.keyword;
    }
}

TEST(VehicleDataPublicTest, FillersAppendWithoutClearing)
{
    CorvaGUIToolkit::CComboBox box;
    box.addItem("already there");
    CVehicleDataPublic::InitVehicleType(&box);
    CVehicleDataPublic::InitVehicleType(&box);
    EXPECT_EQ(33, box.count());
    EXPECT_EQ("already there", box.itemText(0));
    EXPECT_EQ("All", box.itemText(17));
}

// The names are translated when the table is built: a page built after a
// change of language gets a new instance in the new language.
TEST(VehicleDataPublicTest, TextsAreTranslatedInTheClassContextWhenTheInstanceIsBuilt)
{
    auto page = std::make_unique<QObject>();
    CVehicleDataPublic* before = CVehicleDataPublic::Instance(page.get());
    EXPECT_EQ(before, CVehicleDataPublic::Instance(nullptr)) << "the live instance is shared";
    EXPECT_EQ(page.get(), before->parent());

    CVehicleContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ("BMW", NameOf(Brands(*before), 1037)) << "built in the old language";
    page.reset();
    EXPECT_EQ(nullptr, CVehicleDataPublic::ExistingInstance()) << "gone with its page";

    auto nextPage = std::make_unique<QObject>();
    CVehicleDataPublic* after = CVehicleDataPublic::Instance(nextPage.get());
    EXPECT_EQ("<BMW>", NameOf(Brands(*after), 1037));
    EXPECT_EQ(1552, CodeOf(Brands(*after), "<Dongfeng>"));
    CorvaGUIToolkit::CComboBox box;
    CVehicleDataPublic::InitVehicleColor(&box);
    EXPECT_EQ("<Dark Grey>", box.itemText(13));
    EXPECT_EQ("deepGray", box.itemData(13, Qt::UserRole).toString()) << "keywords are never translated";
    QCoreApplication::removeTranslator(&translator);
    nextPage.reset();
}

}  // namespace vehicle_data_public_test
