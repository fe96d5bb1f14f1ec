// What the capture cards hand to the picture saver: one file per picture
// shown, named by kind, "_Sub" or "_Bk", the plate where the card names it
// and the capture time, in the alarm camera's folder.
#include <gtest/gtest.h>

#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "CaptureCardRecords.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/VehiclePropertyWid.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

namespace capture_card_test {

using Corvane::MixTargetSavePicMgr;
using Saver = CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>;
using FaceRecord = IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using PersonRecord = IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using VehicleRecord = IntelAlarmInfoStruct::IntelAlarmVehicleInfo;

constexpr AlarmPictureRect kLeft{0.0f, 0.0f, 0.5f, 1.0f};
constexpr AlarmPictureRect kRight{0.5f, 0.0f, 0.5f, 1.0f};
constexpr AlarmPictureRect kNone{0.0f, 0.0f, 0.0f, 0.0f};

const QByteArray& CutOut()
{
    static const QByteArray bytes = Plain(Qt::red);
    return bytes;
}
const QByteArray& Scene()
{
    static const QByteArray bytes = Halves(Qt::green, Qt::blue);  // 80 x 40
    return bytes;
}

// What a saved file must hold: these bytes, or a JPEG of this size.
struct Saved
{
    QByteArray bytes;
    QSize size;
};

using Files = std::map<QString, Saved>;  // by name without the time

class CaptureCardSavingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        MixTargetSavePicMgr* saver = Saver::Instance();
        saver->SetPicPath(m_root.path());
        saver->SetSavePic(true);
        saver->SetFreeSpaceProbe([](const QString&) { return std::optional<std::int64_t>(std::int64_t(1) << 40); });
    }
    void TearDown() override { Saver::ReleaseInstance(); }

    // The files of the camera's folder by name without the time, which all
    // of one fill share.
    std::map<QString, QByteArray> SavedFiles()
    {
        if (MixTargetSavePicMgr* saver = Saver::ExistingInstance())
            saver->Flush();
        static const QRegularExpression timed(QStringLiteral("^(.*)_(\\d{14}_\\d{3})\\d*\\.jpg$"));
        std::map<QString, QByteArray> files;
        QSet<QString> times;
        const QDir folder(m_root.path() + "/Gate");
        for (const QString& name : folder.entryList(QDir::Files)) {
            const QRegularExpressionMatch match = timed.match(name);
            EXPECT_TRUE(match.hasMatch()) << qPrintable(name);
            times.insert(match.captured(2));
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[match.captured(1)] = file.readAll();
        }
        EXPECT_LE(times.size(), 1) << "one capture time per fill";
        return files;
    }

    void ExpectSaved(const Files& expected)
    {
        const std::map<QString, QByteArray> saved = SavedFiles();
        QStringList names;
        for (const auto& [name, bytes] : saved)
            names << name;
        QStringList wanted;
        for (const auto& [name, content] : expected)
            wanted << name;
        EXPECT_EQ(names, wanted);
        for (const auto& [name, content] : expected) {
            const auto found = saved.find(name);
            if (found == saved.end())
                continue;
            if (!content.bytes.isEmpty()) {
                EXPECT_EQ(found->second, content.bytes) << qPrintable(name) << " is saved unchanged";
                continue;
            }
            QImage decoded;
            EXPECT_TRUE(decoded.loadFromData(found->second, "JPEG")) << qPrintable(name);
            EXPECT_EQ(decoded.size(), content.size) << qPrintable(name);
        }
    }

    QTemporaryDir m_root;
};

FaceRecord Face(bool cutOut, std::vector<AlarmPictureRect> rects, bool saveScene, bool scene, AlarmBytes& bytes)
{
    FaceRecord face;
    face.bHasBackground = saveScene;
    if (cutOut)
        bytes.Point(face.struFacePic, CutOut());
    if (scene)
        bytes.Point(face.struBackgroundPic, Scene(), std::move(rects));
    return face;
}

struct FaceCase
{
    const char* what;
    bool cutOut;
    std::vector<AlarmPictureRect> rects;
    bool saveScene;
    bool scene;
    Files files;
};

TEST_F(CaptureCardSavingTest, FaceCardsSaveTheFaceShownAndTheSceneWhenAsked)
{
    const FaceCase cases[] = {
        {"cut-out and scene asked for", true, {kLeft}, true, true,
         {{"Face_Sub", {CutOut(), {}}}, {"Face_Bk", {Scene(), {}}}}},
        {"cut-out, scene not asked for", true, {kLeft}, false, true, {{"Face_Sub", {CutOut(), {}}}}},
        {"no cut-out: the face cut from the scene", false, {kLeft}, false, true,
         {{"Face_Sub", {{}, QSize(40, 40)}}}},
        {"the scene asked for but missing", false, {kLeft}, true, false, {}},
        {"neither cut-out nor rectangle", false, {}, false, true, {}},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int card = 0; card < 2; ++card) {
            SCOPED_TRACE(card == 0 ? "plain card" : "attribute card");
            QDir(m_root.path() + "/Gate").removeRecursively();
            const MixedTargetDetectionAlarmInfo record = Record([&c](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
                info.vecFaceInfo.push_back(Face(c.cutOut, c.rects, c.saveScene, c.scene, bytes));
            });
            const FaceRecord& face = record.struIntelAlarmInfo.vecFaceInfo.front();
            if (card == 0)
                Corvane::CFaceNoPropWid().SetFaceProp(face, record.strCameraName);
            else
                Corvane::CFacePropertyWid().SetFaceProp(face, record.strCameraName);
            ExpectSaved(c.files);
        }
    }
}

struct PersonCase
{
    const char* what;
    corvane::INTEL_ALARM_OBJECT_TYPE kind;
    bool faceInScene;
    std::vector<AlarmPictureRect> rects;
    bool faceElement;
    Files files;
};

TEST_F(CaptureCardSavingTest, APersonsFaceIsCutFromItsOwnSceneWhenItSaysSo)
{
    const PersonCase cases[] = {
        {"a body whose face is in its scene, one rectangle only", corvane::INTEL_OBJECT_HUMAN, true, {kLeft}, true,
         {{"Human_Sub", {CutOut(), {}}}, {"Human_Bk", {Scene(), {}}}}},
        {"a rider whose face is in its scene", corvane::INTEL_OBJECT_BICYCLE, true, {kLeft, kRight}, true,
         {{"Bicycle_Sub", {CutOut(), {}}}, {"Bicycle_Bk", {Scene(), {}}}, {"Face_Sub", {{}, QSize(40, 40)}}}},
        {"a tricycle rider with the alarm's face element", corvane::INTEL_OBJECT_TRICYCLE, false, {kLeft}, true,
         {{"Tricycle_Sub", {CutOut(), {}}}, {"Tricycle_Bk", {Scene(), {}}}, {"Face_Sub", {CutOut(), {}}}}},
        {"a body and an empty face element", corvane::INTEL_OBJECT_HUMAN, false, {kLeft}, false,
         {{"Human_Sub", {CutOut(), {}}}, {"Human_Bk", {Scene(), {}}}}},
    };
    for (const PersonCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_root.path() + "/Gate").removeRecursively();
        const MixedTargetDetectionAlarmInfo record = Record([&c](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            PersonRecord person;
            person.bHasFace = true;
            person.bFaceInBackground = c.faceInScene;
            person.bHasBackground = true;
            bytes.Point(person.struHumanPic, CutOut());
            bytes.Point(person.struBackgroundPic, Scene(), c.rects);
            info.vecHumanInfo.push_back(person);
            if (c.faceElement)
                info.vecFaceInfo.push_back(Face(true, {}, false, false, bytes));
        });
        const IntelAlarmInfoStruct& info = record.struIntelAlarmInfo;
        const FaceRecord face = info.vecFaceInfo.empty() ? FaceRecord() : info.vecFaceInfo.front();
        Corvane::CFacePropertyWid().SetHumanProp(info.vecHumanInfo.front(), c.kind, face, record.strCameraName);
        ExpectSaved(c.files);
    }
}

TEST_F(CaptureCardSavingTest, PersonCardsWithoutAFaceSaveThePerson)
{
    for (int card = 0; card < 2; ++card) {
        SCOPED_TRACE(card == 0 ? "plain card" : "attribute card");
        QDir(m_root.path() + "/Gate").removeRecursively();
        const MixedTargetDetectionAlarmInfo record = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            PersonRecord person;
            bytes.Point(person.struBackgroundPic, Scene(), {kRight});
            info.vecRiderInfo.push_back(person);
        });
        const PersonRecord& person = record.struIntelAlarmInfo.vecRiderInfo.front();
        if (card == 0)
            Corvane::CObjNoPropWid().SetProp(person, corvane::INTEL_OBJECT_BICYCLE, record.strCameraName);
        else
            Corvane::CObjectPropertyWid().SetHumanProp(person, corvane::INTEL_OBJECT_BICYCLE, record.strCameraName);
        ExpectSaved({{"Bicycle_Sub", {{}, QSize(40, 40)}}});
    }
}

struct VehicleCase
{
    const char* what;
    bool attributeCard;
    std::string plate;
    bool plateCutOut;
    AlarmPictureRect plateRect;
    Files files;
};

TEST_F(CaptureCardSavingTest, VehicleFilesCarryThePlateWhereTheCardNamesIt)
{
    const VehicleCase cases[] = {
        {"attribute card", true, "ABC123", true, kNone,
         {{"Vehicle_Sub_ABC123", {CutOut(), {}}}, {"Vehicle_Bk_ABC123", {Scene(), {}}}, {"Plate_ABC123", {CutOut(), {}}}}},
        {"plain card", false, "ABC123", true, kNone,
         {{"Vehicle_Sub", {CutOut(), {}}}, {"Vehicle_Bk", {Scene(), {}}}, {"Plate_ABC123", {CutOut(), {}}}}},
        {"no plate number, the plate cut from its picture", true, "", false, kLeft,
         {{"Vehicle_Sub", {CutOut(), {}}}, {"Vehicle_Bk", {Scene(), {}}}, {"Plate", {{}, QSize(40, 40)}}}},
        {"no plate found", true, "", false, kNone, {{"Vehicle_Sub", {CutOut(), {}}}, {"Vehicle_Bk", {Scene(), {}}}}},
    };
    for (const VehicleCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_root.path() + "/Gate").removeRecursively();
        const MixedTargetDetectionAlarmInfo record = Record([&c](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
            VehicleRecord vehicle;
            vehicle.strPlateNo = c.plate;
            vehicle.bHasBackground = true;
            bytes.Point(vehicle.struVehiclePic, CutOut());
            bytes.Point(vehicle.struBackgroundPic, Scene(), {kLeft});
            if (c.plateCutOut)
                bytes.Point(vehicle.struPlatePic, CutOut());
            bytes.Point(vehicle.struPlateBackgroundPic, Scene(), {c.plateRect});
            info.vecVehicleInfo.push_back(vehicle);
        });
        const VehicleRecord& vehicle = record.struIntelAlarmInfo.vecVehicleInfo.front();
        if (c.attributeCard)
            Corvane::CVehiclePropertyWid().SetProp(vehicle, record.strCameraName);
        else
            Corvane::CObjNoPropWid().SetProp(vehicle, record.strCameraName);
        ExpectSaved(c.files);
    }
}

TEST_F(CaptureCardSavingTest, WithSavingOffOrNoSaverThePicturesAreShownAndNothingSaved)
{
    const MixedTargetDetectionAlarmInfo record = Record([](IntelAlarmInfoStruct& info, AlarmBytes& bytes) {
        info.vecFaceInfo.push_back(Face(true, {kLeft}, true, true, bytes));
    });
    for (bool saverExists : {true, false}) {
        SCOPED_TRACE(saverExists ? "saving switched off" : "no saver");
        if (saverExists)
            Saver::Instance()->SetSavePic(false);
        else
            Saver::ReleaseInstance();
        Corvane::CFaceNoPropWid card;
        card.SetFaceProp(record.struIntelAlarmInfo.vecFaceInfo.front(), record.strCameraName);
        card.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(card.findChild<Corvane::CPictureWidget*>("imgFace")->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_TRUE(SavedFiles().empty());
    }
}

// The face and object cards let the list show through; none asks for a
// translucent window, which X servers without a compositor draw black once
// the live video has made the card native.
TEST(CaptureCardLookTest, FaceAndObjectCardsAreSeeThroughWithoutATranslucentWindow)
{
    Corvane::CFaceNoPropWid faceNoProp;
    Corvane::CFacePropertyWid face;
    Corvane::CObjectPropertyWid object;
    Corvane::CObjNoPropWid objectNoProp;
    Corvane::CVehiclePropertyWid vehicle;
    const std::pair<QWidget*, bool> cards[] = {
        {&faceNoProp, false}, {&face, true}, {&object, true}, {&objectNoProp, false}, {&vehicle, false}};
    for (const auto& [card, seeThrough] : cards) {
        EXPECT_EQ(card->testAttribute(Qt::WA_NoSystemBackground), seeThrough) << card->metaObject()->className();
        EXPECT_FALSE(card->testAttribute(Qt::WA_TranslucentBackground)) << card->metaObject()->className();
    }
}

}  // namespace capture_card_test
