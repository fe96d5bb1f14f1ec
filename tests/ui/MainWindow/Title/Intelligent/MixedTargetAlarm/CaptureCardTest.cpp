// The capture cards filled from mixed-target records as the console gets
// them: the record's own copy of the pictures, the alarm layer's bytes freed
// before the card is filled and shown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "CaptureCardRecords.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/VehiclePropertyWid.h"
#include "ui/Public/PublicWidget/PaintedPixels.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

namespace capture_card_test {

using corvane::AlarmPictureBufferInfo;
using corvane::AlarmPictureRect;
using Corvane::CMixTargetSetupWid;
using Corvane::CPictureWidget;
using corvane::IntelAlarmInfoStruct;
using Corvane::MixedTargetDetectionAlarmInfo;
using FaceInfo = IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using HumanInfo = IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using VehicleInfo = IntelAlarmInfoStruct::IntelAlarmVehicleInfo;
using MaskSet = CMixTargetSetupWid::MaskSet;

// Each picture of a test alarm in a colour of its own, so that a card shows
// which one it took.
const QColor kFaceCutOut(250, 0, 0);
const QColor kFaceInScene(0, 250, 0);
const QColor kPersonCutOut(0, 0, 250);
const QColor kPersonInScene(250, 250, 0);
const QColor kFaceInPersonScene(0, 250, 250);
const QColor kVehicleCutOut(250, 0, 250);
const QColor kVehicleInScene(120, 60, 0);
const QColor kPlateCutOut(250, 130, 0);
const QColor kPlateInPicture(0, 120, 60);
const QColor kSceneGround(90, 90, 90);

constexpr AlarmPictureRect kLeftHalf{0.0f, 0.0f, 0.5f, 1.0f};
constexpr AlarmPictureRect kRightHalf{0.5f, 0.0f, 0.5f, 1.0f};
constexpr AlarmPictureRect kZero{0.0f, 0.0f, 0.0f, 0.0f};

QColor Centre(const CPictureWidget* widget)
{
    const QPixmap shown = widget->pixmap(Qt::ReturnByValue);
    if (shown.isNull() || shown.size().isEmpty())
        return QColor();
    return shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
}

CPictureWidget* Picture(QWidget& card, const char* name)
{
    auto* widget = card.findChild<CPictureWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Shows the card at its form's size, which gives its pictures their first
// resize and so shows them.
void ShowCard(QWidget& card)
{
    card.show();
    QCoreApplication::processEvents();
}

template <typename Item>
std::vector<Item*> Slots(QWidget& card, int count)
{
    std::vector<Item*> items;
    for (int i = 1; i <= count; ++i) {
        const QString name = i == 1 ? QString("widget") : QString("widget_%1").arg(i);
        items.push_back(card.findChild<Item*>(name));
    }
    return items;
}

// Titles of the visible slots in slot order, "-" for a hidden one.
template <typename Item>
QStringList Rows(QWidget& card, int count)
{
    QStringList rows;
    for (Item* item : Slots<Item>(card, count))
        rows << (item && item->IsContentVisible() ? item->GetText() : QString("-"));
    return rows;
}

_TARGET_ATTR_TYPE_ Word(int word, std::uint32_t bits)
{
    _TARGET_ATTR_TYPE_ masks;
    masks.dwWord[word] = bits;
    return masks;
}

// The attribute masks are the process's: each test sets what it needs and
// leaves them all zero.
class CaptureCardTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearMasks(); }
    void TearDown() override { ClearMasks(); }

    static void ClearMasks()
    {
        for (MaskSet set : {MaskSet::Face, MaskSet::Human, MaskSet::Car, MaskSet::TwoWheel, MaskSet::ThreeWheel})
            CMixTargetSetupWid::SetAttrMask(set, _TARGET_ATTR_TYPE_());
    }
};

// A face with a cut-out and a scene whose left half is the face.
void FaceWithBoth(IntelAlarmInfoStruct& info, AlarmBytes& bytes)
{
    FaceInfo face;
    face.nAge = 31;
    bytes.Point(face.struFacePic, Plain(kFaceCutOut));
    bytes.Point(face.struBackgroundPic, Halves(kFaceInScene, kSceneGround), {kLeftHalf});
    info.vecFaceInfo.push_back(face);
}

void FaceInSceneOnly(IntelAlarmInfoStruct& info, AlarmBytes& bytes)
{
    FaceInfo face;
    bytes.Point(face.struBackgroundPic, Halves(kFaceInScene, kSceneGround), {kLeftHalf});
    info.vecFaceInfo.push_back(face);
}

void FaceWithoutPictures(IntelAlarmInfoStruct& info, AlarmBytes& bytes)
{
    FaceInfo face;
    bytes.Point(face.struBackgroundPic, Halves(kFaceInScene, kSceneGround));  // no rectangle marks the face
    info.vecFaceInfo.push_back(face);
}

TEST_F(CaptureCardTest, FaceCardsShowTheFaceAndNoPerson)
{
    const struct
    {
        const char* what;
        std::function<void(IntelAlarmInfoStruct&, AlarmBytes&)> fill;
        QColor face;  // invalid: empty
    } cases[] = {
        {"the cut-out is shown whole, the scene unused", FaceWithBoth, kFaceCutOut},
        {"without cut-out, the scene cut to the face", FaceInSceneOnly, kFaceInScene},
        {"neither cut-out nor rectangle", FaceWithoutPictures, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MixedTargetDetectionAlarmInfo record = Record(c.fill);
        const FaceInfo& face = record.struIntelAlarmInfo.vecFaceInfo.front();
        Corvane::CFaceNoPropWid plain;
        plain.SetFaceProp(face, record.strCameraName);
        Corvane::CFacePropertyWid rich;
        rich.SetFaceProp(face, record.strCameraName);
        for (QWidget* card : std::initializer_list<QWidget*>{&plain, &rich}) {
            SCOPED_TRACE(card->metaObject()->className());
            ShowCard(*card);
            EXPECT_EQ(Centre(Picture(*card, "imgFace")), c.face);
            EXPECT_EQ(Centre(Picture(*card, "imgHuman")), QColor());
        }
    }
}

TEST_F(CaptureCardTest, AFaceCardFromAFaceShowsOnlyFaceRows)
{
    CMixTargetSetupWid::SetAttrMask(MaskSet::Face, Word(1, 0x400000 | 0x20));  // age, gender
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Word(1, 0x1 | 0x2));       // tops, bottoms
    const MixedTargetDetectionAlarmInfo record = Record(FaceWithBoth);
    Corvane::CFacePropertyWid card;
    card.SetFaceProp(record.struIntelAlarmInfo.vecFaceInfo.front(), record.strCameraName);
    EXPECT_EQ(Rows<Corvane::CMixTargetPropItem>(card, 6), QStringList({"Age", "Gender", "-", "-", "-", "-"}));
    EXPECT_EQ(Slots<Corvane::CMixTargetPropItem>(card, 6).front()->GetNumberText(), "31");
}

// A body with its own cut-out and a scene: left half the body, right half its face.
HumanInfo Person(AlarmBytes& bytes, bool faceInScene, std::vector<AlarmPictureRect> rects)
{
    HumanInfo person;
    person.bHasFace = true;
    person.bFaceInBackground = faceInScene;
    person.nTopsType = 1;
    bytes.Point(person.struHumanPic, Plain(kPersonCutOut));
    bytes.Point(person.struBackgroundPic, Halves(kPersonInScene, kFaceInPersonScene), std::move(rects));
    return person;
}

TEST_F(CaptureCardTest, APersonWithAFaceShowsBothPictures)
{
    const struct
    {
        const char* what;
        bool faceInScene;
        std::vector<AlarmPictureRect> personRects;
        bool alarmHasFace;
        QColor face;
    } cases[] = {
        {"face of the face element", false, {kLeftHalf}, true, kFaceCutOut},
        {"face cut from the person's scene", true, {kLeftHalf, kRightHalf}, true, kFaceInPersonScene},
        {"face in the scene without its rectangle: empty, the face element unused", true, {kLeftHalf}, true, QColor()},
        {"an all-zero face element", false, {kLeftHalf}, false, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MixedTargetDetectionAlarmInfo record = Record([&](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            info.vecHumanInfo.push_back(Person(bytes, c.faceInScene, c.personRects));
            if (c.alarmHasFace)
                FaceWithBoth(info, bytes);
        });
        const FaceInfo face = c.alarmHasFace ? record.struIntelAlarmInfo.vecFaceInfo.front() : FaceInfo();
        const HumanInfo& person = record.struIntelAlarmInfo.vecHumanInfo.front();
        Corvane::CFaceNoPropWid plain;
        plain.SetHumanProp(person, corvane::INTEL_OBJECT_HUMAN, face, record.strCameraName);
        Corvane::CFacePropertyWid rich;
        rich.SetHumanProp(person, corvane::INTEL_OBJECT_HUMAN, face, record.strCameraName);
        for (QWidget* card : std::initializer_list<QWidget*>{&plain, &rich}) {
            SCOPED_TRACE(card->metaObject()->className());
            ShowCard(*card);
            EXPECT_EQ(Centre(Picture(*card, "imgHuman")), kPersonCutOut);
            EXPECT_EQ(Centre(Picture(*card, "imgFace")), c.face);
        }
    }
}

TEST_F(CaptureCardTest, AFaceCardOfAPersonWritesFaceRowsThenTheRowsOfThePersonsKind)
{
    CMixTargetSetupWid::SetAttrMask(MaskSet::Face, Word(1, 0x400000));
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Word(1, 0x1));
    CMixTargetSetupWid::SetAttrMask(MaskSet::TwoWheel, Word(1, 0x2 | 0x200000));
    const MixedTargetDetectionAlarmInfo record = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
        info.vecRiderInfo.push_back(Person(bytes, false, {kLeftHalf}));
        FaceWithBoth(info, bytes);
    });
    Corvane::CFacePropertyWid card;
    card.SetHumanProp(record.struIntelAlarmInfo.vecRiderInfo.front(), corvane::INTEL_OBJECT_BICYCLE,
                      record.struIntelAlarmInfo.vecFaceInfo.front(), record.strCameraName);
    EXPECT_EQ(Rows<Corvane::CMixTargetPropItem>(card, 6),
              QStringList({"Age", "Bottoms", "Non-Motor Vehicle Type", "-", "-", "-"}));
}

TEST_F(CaptureCardTest, BodyCardsShowThePersonAndItsRows)
{
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Word(1, 0x1 | 0x20));
    const struct
    {
        const char* what;
        bool cutOut;
        std::vector<AlarmPictureRect> rects;
        QColor shown;
    } cases[] = {
        {"cut-out", true, {kLeftHalf}, kPersonCutOut},
        {"scene cut to the body", false, {kLeftHalf}, kPersonInScene},
        {"no picture of the body", false, {}, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MixedTargetDetectionAlarmInfo record = Record([&](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            HumanInfo person = Person(bytes, false, c.rects);
            if (!c.cutOut)
                person.struHumanPic = AlarmPictureBufferInfo();
            info.vecHumanInfo.push_back(person);
        });
        const HumanInfo& person = record.struIntelAlarmInfo.vecHumanInfo.front();
        Corvane::CObjectPropertyWid rich;
        rich.SetHumanProp(person, corvane::INTEL_OBJECT_HUMAN, record.strCameraName);
        Corvane::CObjNoPropWid plain;
        plain.SetProp(person, corvane::INTEL_OBJECT_HUMAN, record.strCameraName);
        ShowCard(rich);
        ShowCard(plain);
        EXPECT_EQ(Centre(Picture(rich, "m_pLabelImage")), c.shown);
        EXPECT_EQ(Centre(Picture(plain, "m_pLabelImage")), c.shown);
        EXPECT_FALSE(Picture(plain, "m_pLabelPlate")->isVisible()) << "a person has no plate";
        EXPECT_EQ(Rows<Corvane::CMixTargetPropItem>(rich, 6), QStringList({"Tops", "Gender", "-", "-", "-", "-"}));
    }
}

VehicleInfo Vehicle(AlarmBytes& bytes, bool plateCutOut, std::vector<AlarmPictureRect> plateRects)
{
    VehicleInfo vehicle;
    vehicle.strPlateNo =
        "\xE4\xBA\xAC"
        "A12345";
    vehicle.nVehicleType = 2;
    bytes.Point(vehicle.struVehiclePic, Plain(kVehicleCutOut));
    bytes.Point(vehicle.struBackgroundPic, Halves(kVehicleInScene, kSceneGround), {kLeftHalf});
    if (plateCutOut)
        bytes.Point(vehicle.struPlatePic, Plain(kPlateCutOut));
    bytes.Point(vehicle.struPlateBackgroundPic, Halves(kSceneGround, kPlateInPicture), std::move(plateRects));
    return vehicle;
}

TEST_F(CaptureCardTest, VehicleCardsShowTheVehicleAndItsPlate)
{
    CMixTargetSetupWid::SetAttrMask(MaskSet::Car, Word(2, 0x200000 | 0x8));
    const struct
    {
        const char* what;
        bool plateCutOut;
        std::vector<AlarmPictureRect> plateRects;
        QColor plate;
    } cases[] = {
        {"plate cut-out", true, {kRightHalf}, kPlateCutOut},
        {"plate cut from its picture", false, {kRightHalf}, kPlateInPicture},
        {"all-zero plate rectangle", false, {kZero}, QColor()},
        {"no plate rectangle", false, {}, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MixedTargetDetectionAlarmInfo record = Record([&](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            info.vecVehicleInfo.push_back(Vehicle(bytes, c.plateCutOut, c.plateRects));
        });
        const VehicleInfo& vehicle = record.struIntelAlarmInfo.vecVehicleInfo.front();
        Corvane::CVehiclePropertyWid rich;
        rich.SetProp(vehicle, record.strCameraName);
        Corvane::CObjNoPropWid plain;
        plain.SetProp(vehicle, record.strCameraName);
        for (QWidget* card : std::initializer_list<QWidget*>{&plain, &rich}) {
            SCOPED_TRACE(card->metaObject()->className());
            ShowCard(*card);
            EXPECT_EQ(Centre(Picture(*card, "m_pLabelImage")), kVehicleCutOut);
            EXPECT_TRUE(Picture(*card, "m_pLabelPlate")->isVisible());
            EXPECT_EQ(Centre(Picture(*card, "m_pLabelPlate")), c.plate);
        }
        EXPECT_EQ(Rows<Corvane::CMixTargetNoIconPropItem>(rich, 9),
                  QStringList({"Plate No.", "Vehicle Model", "-", "-", "-", "-", "-", "-", "-"}));
        EXPECT_EQ(Slots<Corvane::CMixTargetNoIconPropItem>(rich, 9).front()->GetItemText(),
                  QString::fromUtf8("\xE4\xBA\xAC"
                                    "A12345"));
    }
}

// The console's record lives only while its signal runs; cards are laid out,
// and so show their pictures, later.
TEST_F(CaptureCardTest, TheRecordMayGoBeforeTheCardIsShown)
{
    Corvane::CFacePropertyWid face;
    Corvane::CVehiclePropertyWid vehicle;
    {
        const MixedTargetDetectionAlarmInfo record = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            info.vecHumanInfo.push_back(Person(bytes, true, {kLeftHalf, kRightHalf}));
            FaceWithBoth(info, bytes);
            info.vecVehicleInfo.push_back(Vehicle(bytes, false, {kRightHalf}));
        });
        const IntelAlarmInfoStruct& info = record.struIntelAlarmInfo;
        face.SetHumanProp(info.vecHumanInfo[0], corvane::INTEL_OBJECT_HUMAN, info.vecFaceInfo[0], "Gate");
        vehicle.SetProp(info.vecVehicleInfo[0], "Gate");
    }
    ShowCard(face);
    ShowCard(vehicle);
    EXPECT_EQ(Centre(Picture(face, "imgHuman")), kPersonCutOut);
    EXPECT_EQ(Centre(Picture(face, "imgFace")), kFaceInPersonScene);
    EXPECT_EQ(Centre(Picture(vehicle, "m_pLabelImage")), kVehicleCutOut);
    EXPECT_EQ(Centre(Picture(vehicle, "m_pLabelPlate")), kPlateInPicture);
}

// Every card kind filled with pictures, then again with an element that has
// none: no picture of the first target may stay.
TEST_F(CaptureCardTest, ACardFilledAgainWithoutPicturesKeepsNoneOfTheOld)
{
    const MixedTargetDetectionAlarmInfo full = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
        FaceWithBoth(info, bytes);
        info.vecHumanInfo.push_back(Person(bytes, false, {kLeftHalf}));
        info.vecVehicleInfo.push_back(Vehicle(bytes, true, {kRightHalf}));
    });
    const IntelAlarmInfoStruct& pics = full.struIntelAlarmInfo;
    const FaceInfo noFace;
    const HumanInfo noPerson;
    const VehicleInfo noVehicle;

    const struct
    {
        const char* what;
        std::function<QWidget*()> make;
        std::function<void(QWidget&)> fill;
        std::function<void(QWidget&)> refill;
        std::vector<const char*> pictures;
    } cases[] = {
        {"face card without attributes, from faces",
         [] { return new Corvane::CFaceNoPropWid; },
         [&](QWidget& w) { static_cast<Corvane::CFaceNoPropWid&>(w).SetFaceProp(pics.vecFaceInfo[0], "Gate"); },
         [&](QWidget& w) { static_cast<Corvane::CFaceNoPropWid&>(w).SetFaceProp(noFace, "Gate"); },
         {"imgFace"}},
        {"face card without attributes, from persons",
         [] { return new Corvane::CFaceNoPropWid; },
         [&](QWidget& w) {
             static_cast<Corvane::CFaceNoPropWid&>(w).SetHumanProp(pics.vecHumanInfo[0], corvane::INTEL_OBJECT_HUMAN,
                                                                   pics.vecFaceInfo[0], "Gate");
         },
         [&](QWidget& w) {
             static_cast<Corvane::CFaceNoPropWid&>(w).SetHumanProp(noPerson, corvane::INTEL_OBJECT_HUMAN, noFace,
                                                                   "Gate");
         },
         {"imgFace", "imgHuman"}},
        {"face card, from a person then a face",
         [] { return new Corvane::CFacePropertyWid; },
         [&](QWidget& w) {
             static_cast<Corvane::CFacePropertyWid&>(w).SetHumanProp(pics.vecHumanInfo[0], corvane::INTEL_OBJECT_HUMAN,
                                                                     pics.vecFaceInfo[0], "Gate");
         },
         [&](QWidget& w) { static_cast<Corvane::CFacePropertyWid&>(w).SetFaceProp(noFace, "Gate"); },
         {"imgFace", "imgHuman"}},
        {"body card",
         [] { return new Corvane::CObjectPropertyWid; },
         [&](QWidget& w) {
             static_cast<Corvane::CObjectPropertyWid&>(w).SetHumanProp(pics.vecHumanInfo[0],
                                                                       corvane::INTEL_OBJECT_HUMAN, "Gate");
         },
         [&](QWidget& w) {
             static_cast<Corvane::CObjectPropertyWid&>(w).SetHumanProp(noPerson, corvane::INTEL_OBJECT_HUMAN, "Gate");
         },
         {"m_pLabelImage"}},
        {"plain card, vehicle then person",
         [] { return new Corvane::CObjNoPropWid; },
         [&](QWidget& w) { static_cast<Corvane::CObjNoPropWid&>(w).SetProp(pics.vecVehicleInfo[0], "Gate"); },
         [&](QWidget& w) {
             static_cast<Corvane::CObjNoPropWid&>(w).SetProp(noPerson, corvane::INTEL_OBJECT_HUMAN, "Gate");
         },
         {"m_pLabelImage", "m_pLabelPlate"}},
        {"vehicle card",
         [] { return new Corvane::CVehiclePropertyWid; },
         [&](QWidget& w) { static_cast<Corvane::CVehiclePropertyWid&>(w).SetProp(pics.vecVehicleInfo[0], "Gate"); },
         [&](QWidget& w) { static_cast<Corvane::CVehiclePropertyWid&>(w).SetProp(noVehicle, "Gate"); },
         {"m_pLabelImage", "m_pLabelPlate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> card(c.make());
        c.fill(*card);
        ShowCard(*card);
        for (const char* name : c.pictures)
            ASSERT_TRUE(Centre(Picture(*card, name)).isValid()) << name << " shows the first target";
        c.refill(*card);
        card->resize(card->size() + QSize(20, 20));
        QCoreApplication::processEvents();
        for (const char* name : c.pictures)
            EXPECT_FALSE(Centre(Picture(*card, name)).isValid()) << name << " still shows the first target";
    }
}

TEST_F(CaptureCardTest, AFillAgainShowsTheSlotsItsRowsNeed)
{
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Word(1, 0x1));
    const MixedTargetDetectionAlarmInfo record = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
        info.vecHumanInfo.push_back(Person(bytes, false, {kLeftHalf}));
    });
    Corvane::CObjectPropertyWid card;
    card.SetHumanProp(record.struIntelAlarmInfo.vecHumanInfo.front(), corvane::INTEL_OBJECT_HUMAN, "Gate");
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Word(1, 0x1 | 0x2 | 0x20));
    card.SetHumanProp(record.struIntelAlarmInfo.vecHumanInfo.front(), corvane::INTEL_OBJECT_HUMAN, "Gate");
    EXPECT_EQ(Rows<Corvane::CMixTargetPropItem>(card, 6), QStringList({"Tops", "Bottoms", "Gender", "-", "-", "-"}));
}

TEST_F(CaptureCardTest, ShowDefaultTurnsTheTagGrey)
{
    const struct
    {
        const char* what;
        std::function<QWidget*()> make;
        std::function<void(QWidget&)> showDefault;
        QColor tag;
    } cases[] = {
        {"face card", [] { return new Corvane::CFacePropertyWid; },
         [](QWidget& w) { static_cast<Corvane::CFacePropertyWid&>(w).ShowDefault(); }, QColor(0xdf, 0x60, 0xff)},
        {"body card", [] { return new Corvane::CObjectPropertyWid; },
         [](QWidget& w) { static_cast<Corvane::CObjectPropertyWid&>(w).ShowDefault(); }, QColor(0x60, 0xff, 0xba)},
        {"vehicle card", [] { return new Corvane::CVehiclePropertyWid; },
         [](QWidget& w) { static_cast<Corvane::CVehiclePropertyWid&>(w).ShowDefault(); }, QColor(0xf2, 0xd9, 0x75)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> card(c.make());
        card->resize(200, 100);
        EXPECT_EQ(corvane::test::Painted(*card).pixelColor(3, 3), c.tag);
        c.showDefault(*card);
        EXPECT_EQ(corvane::test::Painted(*card).pixelColor(3, 3), QColor(0x3a, 0x41, 0x5f));
    }
}

}  // namespace capture_card_test
