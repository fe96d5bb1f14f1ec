// The attribute rows of the capture cards. Each card walks its row list in a
// fixed order; a row selected by the masks takes the next free slot, rows
// beyond the last slot are dropped and unused slots are hidden.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrRows.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/Alarm/VehicleBrandTable.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

static void InitMixTargetAttrRowResources()
{
    Q_INIT_RESOURCE(MixedTargetProps);
}

static void EnsureMixTargetAttrRowResources()
{
    static const bool s_bDone = (InitMixTargetAttrRowResources(), true);
    (void)s_bDone;
}

namespace Corvane {

namespace MixTargetAttrRows {

namespace {

const char kMixTargetIconSelDir[] = ":/MixedTargetPropSel/Images/Alarm/MixedTargetAlarmDlg/PropertySelect/";
const char kMixTargetIconNorDir[] = ":/MixedTargetPropNor/Images/Alarm/MixedTargetAlarmDlg/PropertyNormal/";

// Word 1: person attributes.
constexpr std::uint32_t kAttrTops = 0x1;
constexpr std::uint32_t kAttrBottoms = 0x2;
constexpr std::uint32_t kAttrGlasses = 0x4;
constexpr std::uint32_t kAttrAgeGroup = 0x8;
constexpr std::uint32_t kAttrGender = 0x20;
constexpr std::uint32_t kAttrBackpack = 0x40;
constexpr std::uint32_t kAttrCarry = 0x80;
constexpr std::uint32_t kAttrHat = 0x100;
constexpr std::uint32_t kAttrNation = 0x800;
constexpr std::uint32_t kAttrMask = 0x4000;
constexpr std::uint32_t kAttrHair = 0x8000;
constexpr std::uint32_t kAttrPassenger = 0x100000;
constexpr std::uint32_t kAttrNonMotorType = 0x200000;
constexpr std::uint32_t kAttrAge = 0x400000;
// Word 2: motor-vehicle attributes.
constexpr std::uint32_t kAttrVehicleColor = 0x1;
constexpr std::uint32_t kAttrBrand = 0x2;
constexpr std::uint32_t kAttrVehicleType = 0x8;
constexpr std::uint32_t kAttrPlate = 0x200000;

constexpr int kPersonWord = 1;
constexpr int kVehicleWord = 2;

// Icon files by attribute code 0 to 3; null: no icon for that code.
using MixTargetCodeIcons = std::array<const char*, 4>;

const MixTargetCodeIcons kGenderIcons = {nullptr, "male_sel.svg", "female_sel.svg", nullptr};
const MixTargetCodeIcons kGlassesIcons = {nullptr, "glasses_sel.svg", "glasses_nor.svg", nullptr};

struct MixTargetCodeRow
{
    std::uint32_t bit;
    const char* title;
    std::int32_t HumanInfo::*code;
    MixTargetCodeIcons icons;
};

// The person rows after "Glasses" whose icon only depends on one code.
const MixTargetCodeRow kMixTargetCodeRows[] = {
    {kAttrBackpack, QT_TR_NOOP("Backpack"), &HumanInfo::nBackpack, {nullptr, "bag_nor.svg", "bag_sel.svg", nullptr}},
    {kAttrCarry, QT_TR_NOOP("Carry"), &HumanInfo::nCarry, {nullptr, "thing_nor.svg", "thing_sel.svg", nullptr}},
    {kAttrHat, QT_TR_NOOP("Hat"), &HumanInfo::nHat, {nullptr, "hat_nor.svg", "hat_sel.svg", nullptr}},
    {kAttrMask, QT_TR_NOOP("Mask"), &HumanInfo::nMask, {nullptr, "mask_nor.svg", "mask_sel.svg", nullptr}},
    {kAttrHair, QT_TR_NOOP("Hair"), &HumanInfo::nHair, {nullptr, "short_hair_sel.svg", "long_hair_sel.svg", nullptr}},
    {kAttrNation,
     QT_TR_NOOP("Nation"),
     &HumanInfo::nNation,
     {nullptr, "non_ethnic_sel.svg", "ethnic_sel.svg", nullptr}},
};

struct MixTargetAgeGroup
{
    const char* title;
    const char* icon;
};

// By age-group code 1 to 9.
const MixTargetAgeGroup kMixTargetAgeGroups[] = {
    {QT_TR_NOOP("Teenage"), "ageG_child_sel.svg"},       {QT_TR_NOOP("Youth"), "ageG_young_sel.svg"},
    {QT_TR_NOOP("Middle-aged"), "ageG_middle_sel.svg"},  {QT_TR_NOOP("Elderly"), "ageG_old_sel.svg"},
    {QT_TR_NOOP("Infant"), "ageG_infant_sel .svg"},      {QT_TR_NOOP("Child"), "ageG_kid_sel.svg"},
    {QT_TR_NOOP("Adolescent"), "ageG_teenager_sel.svg"}, {QT_TR_NOOP("Prime"), "ageG_prime_sel.svg"},
    {QT_TR_NOOP("Midage"), "ageG_middleAged_sel.svg"},
};

// By vehicle-type code 1 to 15.
const char* const kMixTargetVehicleTypes[] = {
    QT_TR_NOOP("Large-Size Coach"),
    QT_TR_NOOP("Truck"),
    QT_TR_NOOP("Saloon"),
    QT_TR_NOOP("Minibus"),
    QT_TR_NOOP("Small-Size Truck"),
    QT_TR_NOOP("Pedestrian"),
    QT_TR_NOOP("Bicycle"),
    QT_TR_NOOP("Tricycle"),
    QT_TR_NOOP("SUV/MPV"),
    QT_TR_NOOP("Medium-Size Coach"),
    QT_TR_NOOP("Motor Vehicle"),
    QT_TR_NOOP("Non-Motor Vehicle"),
    QT_TR_NOOP("Sedan"),
    QT_TR_NOOP("MiniCar"),
    QT_TR_NOOP("Pickup Truck"),
};

QString MixTargetIconPath(const char* file)
{
    if (!file)
        return QString();
    const QString name = QLatin1String(file);
    return QLatin1String(name.endsWith(QLatin1String("_nor.svg")) ? kMixTargetIconNorDir : kMixTargetIconSelDir) + name;
}

QString MixTargetCodeIconPath(const MixTargetCodeIcons& icons, std::int32_t code)
{
    return code >= 0 && code < std::int32_t(icons.size()) ? MixTargetIconPath(icons[std::size_t(code)]) : QString();
}

// Writes rows into the slots in order and hides what is left over.
template <class Item>
class MixTargetSlotWriter
{
public:
    MixTargetSlotWriter(const QList<Item*>& itemSlots, const char* context) : m_slots(itemSlots), m_context(context)
    {
        EnsureMixTargetAttrRowResources();
    }
    ~MixTargetSlotWriter()
    {
        for (int index = m_index; index < m_slots.size(); ++index) {
            if (m_slots.at(index))
                m_slots.at(index)->SetVisible(false);
        }
    }
    MixTargetSlotWriter(const MixTargetSlotWriter&) = delete;
    MixTargetSlotWriter& operator=(const MixTargetSlotWriter&) = delete;

    QString Tr(const char* text) const { return QCoreApplication::translate(m_context, text); }

    // The next free slot for a row that is switched on; null when the row is
    // off or the slots are full.
    Item* Take(bool on)
    {
        if (!on || m_index >= m_slots.size())
            return nullptr;
        return m_slots.at(m_index++);
    }

private:
    const QList<Item*>& m_slots;
    const char* m_context;
    int m_index = 0;
};

using IconSlots = MixTargetSlotWriter<CMixTargetPropItem>;

void MixTargetIconRow(IconSlots& itemSlots, bool on, const QString& title, const QString& icon)
{
    if (CMixTargetPropItem* item = itemSlots.Take(on)) {
        item->SetText(title);
        item->SetPic(icon);
    }
}

void MixTargetClothesRow(IconSlots& itemSlots, bool on, const QString& title, std::int32_t color, const QString& icon)
{
    if (CMixTargetPropItem* item = itemSlots.Take(on)) {
        item->SetColor(corvane::E_IAPD_COLOR(color));
        item->SetText(title);
        item->SetPic(icon);
    }
}

void MixTargetFaceRows(IconSlots& itemSlots, const FaceInfo& face, std::uint32_t faceMask)
{
    if (CMixTargetPropItem* item = itemSlots.Take(faceMask & kAttrAge)) {
        item->SetText(itemSlots.Tr(QT_TR_NOOP("Age")));
        item->SetNumber(unsigned(face.nAge));
        item->SetPic(QString());
    }
    MixTargetIconRow(itemSlots, faceMask & kAttrGender, itemSlots.Tr(QT_TR_NOOP("Gender")),
                     MixTargetCodeIconPath(kGenderIcons, face.nGender));
    MixTargetIconRow(itemSlots, faceMask & kAttrGlasses, itemSlots.Tr(QT_TR_NOOP("Glasses")),
                     MixTargetCodeIconPath(kGlassesIcons, face.nGlasses));
}

// faceMask: on a face card the face masks, whose gender and glasses rows
// replace the person's; zero on a body card.
void MixTargetPersonRows(IconSlots& itemSlots, const HumanInfo& person, corvane::INTEL_ALARM_OBJECT_TYPE kind,
                         bool onFaceCard, std::uint32_t faceMask)
{
    const std::uint32_t mask = CMixTargetSetupWid::GetPropToShow(kind).dwWord[kPersonWord];
    static const MixTargetCodeIcons kTopsIcons = {nullptr, "short_Sleeve_sel.svg", "long_Sleeve_sel.svg", nullptr};
    static const MixTargetCodeIcons kBottomsIcons = {nullptr, "short_trousers_sel.svg", "long_trousers_sel.svg",
                                                     "skirt_sel.svg"};
    static const MixTargetCodeIcons kPassengerIcons = {nullptr, "bike_single_sel.svg", "bike_multi_sel.svg", nullptr};

    MixTargetClothesRow(itemSlots, mask & kAttrTops, itemSlots.Tr(QT_TR_NOOP("Tops")), person.nTopsColor,
                        MixTargetCodeIconPath(kTopsIcons, person.nTopsType));
    MixTargetClothesRow(itemSlots, mask & kAttrBottoms, itemSlots.Tr(QT_TR_NOOP("Bottoms")), person.nBottomsColor,
                        MixTargetCodeIconPath(kBottomsIcons, person.nBottomsType));
    MixTargetIconRow(itemSlots, (mask & kAttrGender) && !(faceMask & kAttrGender), itemSlots.Tr(QT_TR_NOOP("Gender")),
                     MixTargetCodeIconPath(kGenderIcons, person.nGender));
    MixTargetIconRow(itemSlots, (mask & kAttrGlasses) && !(faceMask & kAttrGlasses),
                     onFaceCard ? itemSlots.Tr(QT_TR_NOOP("Glasses")) : itemSlots.Tr(QT_TR_NOOP("Wear Glasses")),
                     MixTargetCodeIconPath(kGlassesIcons, person.nGlasses));
    for (const MixTargetCodeRow& row : kMixTargetCodeRows)
        MixTargetIconRow(itemSlots, mask & row.bit, itemSlots.Tr(row.title),
                         MixTargetCodeIconPath(row.icons, person.*row.code));
    MixTargetIconRow(itemSlots, mask & kAttrNonMotorType, itemSlots.Tr(QT_TR_NOOP("Non-Motor Vehicle Type")),
                     MixTargetIconPath(person.bThreeWheel ? "isThreeWheel_sel.svg" : "isTwoWheel_sel.svg"));
    MixTargetIconRow(itemSlots, mask & kAttrPassenger, itemSlots.Tr(QT_TR_NOOP("Extra Passenger")),
                     MixTargetCodeIconPath(kPassengerIcons, person.nPassenger));
    if (CMixTargetPropItem* item = itemSlots.Take(mask & kAttrAgeGroup)) {
        const bool known = person.nAgeGroup >= 1 && person.nAgeGroup <= int(std::size(kMixTargetAgeGroups));
        const MixTargetAgeGroup* group = known ? &kMixTargetAgeGroups[person.nAgeGroup - 1] : nullptr;
        item->SetPic(MixTargetIconPath(group ? group->icon : nullptr));
        item->SetText(itemSlots.Tr(group ? group->title : QT_TR_NOOP("Age Group")));
    }
}

QString MixTargetVehicleTypeText(const MixTargetSlotWriter<CMixTargetNoIconPropItem>& itemSlots, std::int32_t type)
{
    if (type < 1 || type > int(std::size(kMixTargetVehicleTypes)))
        return QString();
    return itemSlots.Tr(kMixTargetVehicleTypes[type - 1]);
}

// An unknown brand shows nothing rather than some other brand's name; brand
// codes below 256 name none.
QString MixTargetBrandText(const VehicleInfo& vehicle)
{
    if (vehicle.nBrand < 256)
        return QString();
    const std::uint32_t key = (std::uint32_t(vehicle.nBrand) << 16) | (std::uint32_t(vehicle.nSubBrand) << 8);
    const std::shared_ptr<const corvane::CVehicleBrandTable> brands = corvane::VehicleBrandTable();
    const std::string* name = brands->Find(key);
    return name ? QString::fromStdString(*name) : QString();
}

}  // namespace

void WriteFaceRows(const QList<CMixTargetPropItem*>& itemSlots, const FaceInfo& face, const char* context)
{
    IconSlots writer(itemSlots, context);
    MixTargetFaceRows(writer, face, CMixTargetSetupWid::GetPropToShow(corvane::INTEL_OBJECT_FACE).dwWord[kPersonWord]);
}

void WriteFaceAndPersonRows(const QList<CMixTargetPropItem*>& itemSlots, const FaceInfo& face, const HumanInfo& person,
                            corvane::INTEL_ALARM_OBJECT_TYPE kind, const char* context)
{
    IconSlots writer(itemSlots, context);
    const std::uint32_t faceMask = CMixTargetSetupWid::GetPropToShow(corvane::INTEL_OBJECT_FACE).dwWord[kPersonWord];
    MixTargetFaceRows(writer, face, faceMask);
    MixTargetPersonRows(writer, person, kind, true, faceMask);
}

void WritePersonRows(const QList<CMixTargetPropItem*>& itemSlots, const HumanInfo& person,
                     corvane::INTEL_ALARM_OBJECT_TYPE kind, const char* context)
{
    IconSlots writer(itemSlots, context);
    MixTargetPersonRows(writer, person, kind, false, 0);
}

void WriteVehicleRows(const QList<CMixTargetNoIconPropItem*>& itemSlots, const VehicleInfo& vehicle,
                      const char* context)
{
    MixTargetSlotWriter<CMixTargetNoIconPropItem> writer(itemSlots, context);
    const std::uint32_t mask = CMixTargetSetupWid::GetPropToShow(corvane::INTEL_OBJECT_VEHICLE).dwWord[kVehicleWord];
    if (CMixTargetNoIconPropItem* item = writer.Take(mask & kAttrPlate)) {
        item->SetText(writer.Tr(QT_TR_NOOP("Plate No.")));
        item->SetItemText(QString::fromStdString(vehicle.strPlateNo));
    }
    if (CMixTargetNoIconPropItem* item = writer.Take(mask & kAttrVehicleType)) {
        item->SetText(writer.Tr(QT_TR_NOOP("Vehicle Model")));
        item->SetItemText(MixTargetVehicleTypeText(writer, vehicle.nVehicleType));
    }
    if (CMixTargetNoIconPropItem* item = writer.Take(mask & kAttrBrand)) {
        item->SetText(writer.Tr(QT_TR_NOOP("Brand")));
        item->SetItemText(MixTargetBrandText(vehicle));
    }
    if (CMixTargetNoIconPropItem* item = writer.Take(mask & kAttrVehicleColor)) {
        item->SetText(writer.Tr(QT_TR_NOOP("Vehicle Color")));
        item->SetColor(corvane::E_IAPD_COLOR(vehicle.nColor));
    }
}

}  // namespace MixTargetAttrRows

}  // namespace Corvane
