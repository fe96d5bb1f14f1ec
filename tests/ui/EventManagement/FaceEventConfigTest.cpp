#include "ui/EventManagement/FaceEventConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include "CameraEventPageTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/Slider.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace face_event_config_test {

using CorvaGUIToolkit::CDialogScript;

constexpr int kGateLogin = 80;
constexpr int kLaneLogin = 81;
constexpr int kFaceEvent = 104;
constexpr char kTitle[] = "Face Detection Event Configuration Save failed! Error item:";
constexpr char kFaceAbility[] =
    "<EventAbility><FaceDetection><isSupport>true</isSupport><Sensitivity><min>1</min><max>5</max></Sensitivity>"
    "<maxSegmentsPerDay>8</maxSegmentsPerDay><isSupportRecordLinkage>true</isSupportRecordLinkage>"
    "</FaceDetection></EventAbility>";

// A face record as a device keeps it: every byte the page does not own
// carries a pattern, so a save that touches them shows.
tagNVX_DETECT_FACE DeviceFace()
{
    tagNVX_DETECT_FACE face{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&face);
    for (std::size_t i = 0; i < sizeof(face); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
    face.dwSize = sizeof(face);
    face.byEnableDetectFace = 1;
    face.byDetectSensitive = 3;
    face.byEnableDisplay = 1;
    face.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT | 0x100;
    face.dwMaxRelAlarmOutChanNum = 3;
    face.dwRelAlarmOutChanNum = 2;
    for (std::uint32_t& entry : face.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    face.dwRelAlarmOut[0] = 2;   // A->2
    face.dwRelAlarmOut[1] = 33;  // the first IP output
    for (auto& day : face.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    face.dwMaxRecordChanNum = 3;
    face.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : face.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    face.dwRelRecordChan[0] = 3;  // the IP camera
    return face;
}

// Two recorders logged in: "Gate Recorder" with two analog cameras, one IP
// camera, two local outputs and one IP output; "Lane Recorder" with one
// camera. Both offer face detection.
class FaceEventConfigTest : public corvane::test::CameraEventPageTest<CFaceEventConfig>
{
protected:
    FaceEventConfigTest()
        : CameraEventPageTest({CFaceEventConfig::kStackIndex,
                               kFaceEvent,
                               &Ui::CEventManagement::m_pTableWidgetFaceOther,
                               &Ui::CEventManagement::m_pComboxFaceSound,
                               {{"Motion Sound", 1}, {"Bell", 7}},
                               true})
    {
    }

    void BuildSite() override
    {
        AddRecorder("FACE-G", "Gate Recorder", kGateLogin, {"Front", "Side", "Lobby"}, 2, {1, 2, 33});
        AddRecorder("FACE-L", "Lane Recorder", kLaneLogin, {"Lane"}, 1, {1});
    }

    void AddRecorder(const std::string& guid, const std::string& name, int login,
                     const std::vector<std::string>& channels, int analog, const std::vector<int>& outputs,
                     const char* ability = kFaceAbility)
    {
        AddSiteRecorder({guid, name, login, channels, analog, outputs, "EventAbility", ability});
    }

    static tagNVX_DETECT_FACE Face(const std::string& guid, int channel, int group = 0)
    {
        tagNVX_DETECT_FACE face{};
        const std::vector<std::uint8_t> bytes =
            *Site().Config().Read(guid, simsite::kFaceDetectionBlock, channel, group);
        std::memcpy(&face, bytes.data(), sizeof(face));
        return face;
    }
    static void PutFace(const std::string& guid, int channel, const tagNVX_DETECT_FACE& face, int group = 0)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&face);
        ASSERT_TRUE(
            Site().Config().Write(guid, simsite::kFaceDetectionBlock, channel, group, {bytes, bytes + sizeof(face)}));
    }
    static bool Same(const tagNVX_DETECT_FACE& a, const tagNVX_DETECT_FACE& b)
    {
        return std::memcmp(&a, &b, sizeof(a)) == 0;
    }

    // Ticks the targets in "Copy Settings to", sets the parts as given and confirms.
    // Targets are (group, camera) rows of the tree.
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras, bool enable, bool schedule,
                           bool sensitivity, bool actions)
    {
        CameraEventPageTest::ChooseCopyTargets(cameras, {{"m_pCheckBoxEnable", enable},
                                                         {"m_pCheckBoxArmSchedule", schedule},
                                                         {"m_pCheckBoxSensitivity", sensitivity},
                                                         {"m_pCheckBoxLocalLinkage", actions}});
    }
};

TEST_F(FaceEventConfigTest, ALoadShowsWhatTheDeviceKeeps)
{
    PutFace("FACE-G", 1, DeviceFace());
    ASSERT_TRUE(Load("Front_Gate Recorder"));

    EXPECT_TRUE(m_form.m_pcheckBox_Face->isChecked());
    EXPECT_TRUE(m_form.m_pcheckBoxFaceDis->isChecked());
    EXPECT_EQ(m_form.m_pHSliderFaceSen->minimum(), 1);
    EXPECT_EQ(m_form.m_pHSliderFaceSen->maximum(), 5);
    EXPECT_EQ(m_form.m_pHSliderFaceSen->value(), 3);
    EXPECT_EQ(m_form.m_pcomboBox_FaceSchedule->currentData().toInt(), 1000) << "08:00-17:30 is no stored template";
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidgetFaceAOut), (QStringList{"A->1", "A->2", "D1->1"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetFaceAOut), (QStringList{"A->2", "D1->1"}));
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidgetFaceRecord), (QStringList{"Camera01", "Camera02", "IP Camera 01"}));
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetFaceRecord), QStringList{"IP Camera 01"});
    EXPECT_TRUE(m_form.m_pHSliderFaceSen->isEnabled());
    EXPECT_EQ(Writes(), 0u);
    EXPECT_FALSE(m_pPage->IsChanged()) << "what was shown reads back as read";
}

TEST_F(FaceEventConfigTest, ASaveWritesOnlyTheFieldsThePageOwns)
{
    const tagNVX_DETECT_FACE device = DeviceFace();
    PutFace("FACE-G", 1, device);
    ASSERT_TRUE(Load("Front_Gate Recorder"));
    m_form.m_pHSliderFaceSen->setValue(5);
    m_form.m_pcheckBoxFaceDis->setChecked(false);
    m_form.m_pTableWidgetFaceRecord->SetCheckState(0, 0, true);  // Camera01
    m_form.m_pTableWidgetFaceOther->SetCheckState(1, 0, true);   // Email Linkage
    ClickSave();

    EXPECT_TRUE(Notices().contains(QStringLiteral("Save successful."))) << Events().join('|').toStdString();
    tagNVX_DETECT_FACE expected = device;
    expected.byDetectSensitive = 5;
    expected.byEnableDisplay = 0;
    expected.dwRelRecordChanNum = 2;
    expected.dwRelRecordChan[0] = 1;
    expected.dwRelRecordChan[1] = 3;
    EXPECT_TRUE(Same(Face("FACE-G", 1), expected)) << "every byte but the edited ones as read";
    EXPECT_TRUE(Linkage("Front_Gate Recorder").EmailLinkage);
    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].ElementName, "Front_Gate Recorder");
    EXPECT_FALSE(m_pPage->IsChanged()) << "the save became the baseline";

    ASSERT_TRUE(Load("Front_Gate Recorder"));
    EXPECT_EQ(m_form.m_pHSliderFaceSen->value(), 5) << "a new load shows what was saved";
    EXPECT_FALSE(m_form.m_pcheckBoxFaceDis->isChecked());
}

TEST_F(FaceEventConfigTest, ACopyWritesOnlyTheChosenPartsToTheOtherCamera)
{
    tagNVX_DETECT_FACE source = DeviceFace();
    source.byDetectSensitive = 4;
    PutFace("FACE-G", 1, source);
    const tagNVX_DETECT_FACE target = Face("FACE-L", 1);
    ASSERT_TRUE(Load("Front_Gate Recorder"));
    m_form.m_pTableWidgetFaceOther->SetCheckState(0, 0, true);  // Audio Warning
    ChooseCopyTargets({{"Lane Recorder", "Lane_Lane Recorder"}}, true, false, true, true);
    EXPECT_TRUE(m_pPage->IsChanged()) << "pending copy targets are a change";
    ClickSave();

    tagNVX_DETECT_FACE expected = target;
    expected.byEnableDetectFace = 1;
    expected.dwHandleType |= NVX_HANDLE_ENABLE;
    expected.byDetectSensitive = 4;
    EXPECT_TRUE(Same(Face("FACE-L", 1), expected)) << "enable and sensitivity only: schedule and lists as they were";
    EXPECT_TRUE(Linkage("Lane_Lane Recorder").AudioWarning) << "a camera without linkage takes the copied one";
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
    EXPECT_EQ(m_log.operations.size(), 2u);
    EXPECT_FALSE(m_pPage->IsChanged()) << "the copy is used once";
}

// The device refuses the write, or the login made for the save fails: the
// operator learns which camera failed, nothing reaches the camera entity,
// and the change stays pending.
TEST_F(FaceEventConfigTest, AFailedSaveNamesTheCameraAndKeepsTheChangePending)
{
    const struct
    {
        const char* what;
        bool loginFails;
    } cases[] = {{"the device refuses the write", false}, {"the login for the save fails", true}};
    for (const auto& c : cases) {
        PutFace("FACE-G", 1, DeviceFace());
        ASSERT_TRUE(Load("Front_Gate Recorder")) << c.what;
        Dataloom::CInformationMgr().ClearEventList();
        m_form.m_pHSliderFaceSen->setValue(1);
        m_form.m_pTableWidgetFaceOther->SetCheckState(0, 0, true);
        if (c.loginFails) {
            ASSERT_TRUE(Site().LogOut(kGateLogin)) << c.what;
            Site().ScriptOutcome("NVX_Login_V30", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
        } else {
            Site().ScriptOutcome("NVX_SetDeviceConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
        }
        const std::size_t writes = Writes();
        ClickSave();

        EXPECT_EQ(Events(), QStringList{QString::fromLatin1(kTitle) + "\nFront_Gate Recorder"}) << c.what;
        EXPECT_EQ(Face("FACE-G", 1).byDetectSensitive, 3) << c.what;
        EXPECT_EQ(Writes() - writes, c.loginFails ? 0u : 1u) << c.what;
        EXPECT_FALSE(Linkage("Front_Gate Recorder").AudioWarning) << c.what << ": no linkage written";
        EXPECT_TRUE(m_log.operations.empty()) << c.what;
        EXPECT_TRUE(m_pPage->IsChanged()) << c.what << ": the baseline stayed";
    }
}

// A load whose login or read failed never ends in "Save successful.", and
// what it shows (zeroed records) never reaches the device.
TEST_F(FaceEventConfigTest, ASaveAfterAFailedLoadReportsTheFailure)
{
    const struct
    {
        const char* what;
        const char* function;
    } cases[] = {{"the face read is refused", "NVX_GetDeviceConfig"}, {"the login fails", "NVX_Login_V30"}};
    for (const auto& c : cases) {
        PutFace("FACE-G", 1, DeviceFace());
        if (std::string(c.function) == "NVX_Login_V30") {
            ASSERT_TRUE(Site().LogOut(kGateLogin)) << c.what;
        }
        Site().ScriptOutcome(c.function, simsite::Outcome::Failure(NVX_ERR_PARAMETER));
        Load("Front_Gate Recorder");
        Dataloom::CInformationMgr().ClearEventList();
        const std::size_t writes = Writes();
        m_pPage->OnBtnSave();

        EXPECT_EQ(Events(), QStringList{QString::fromLatin1(kTitle) + "\nFront_Gate Recorder"}) << c.what;
        EXPECT_FALSE(Notices().contains(QStringLiteral("Save successful."))) << c.what;
        EXPECT_EQ(Writes(), writes) << c.what;
        EXPECT_TRUE(Same(Face("FACE-G", 1), DeviceFace())) << c.what;
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

// A copy target bearing the current camera's name fails: the current camera
// still counts as saved, and the failed one is listed once.
TEST_F(FaceEventConfigTest, ACopyTargetOfTheSameNameFailsAlone)
{
    const unsigned int gate = CameraID("Front_Gate Recorder");
    ASSERT_TRUE(Tree().FindCameraByID(CameraID("Lane_Lane Recorder"))->SetNickName("Front_Gate Recorder"));
    Deliver();
    PutFace("FACE-G", 1, DeviceFace());
    ASSERT_TRUE(Load(gate));
    m_form.m_pHSliderFaceSen->setValue(2);
    ChooseCopyTargets({{"Lane Recorder", "Front_Gate Recorder"}}, true, true, true, false);
    Site().Config().SetFault("FACE-L", 3353, simsite::ConfigFault{NVX_ERR_PARAMETER, 0});
    ClickSave();

    EXPECT_EQ(Events(), QStringList{QString::fromLatin1(kTitle) + "\nFront_Gate Recorder"});
    EXPECT_EQ(Face("FACE-G", 1).byDetectSensitive, 2) << "the current camera was written";
    EXPECT_FALSE(m_pPage->IsChanged()) << "its baseline moved on";
    ASSERT_EQ(m_log.operations.size(), 1u) << "logged for the current camera only";
}

// Unchecking every output of a grouped page unlinks them on the device:
// the lists of every group empty and bit 0x08 cleared in each.
TEST_F(FaceEventConfigTest, UncheckingEveryOutputClearsTheLinkBitInEveryGroup)
{
    std::vector<int> outputs{1};
    for (int number = 33; number <= 73; ++number)
        outputs.push_back(number);
    AddRecorder("FACE-H", "Hall Recorder", 82, {"Hall", "Door"}, 1, outputs);
    Deliver();
    tagNVX_DETECT_FACE first = DeviceFace();
    first.dwMaxRelAlarmOutChanNum = 42;  // 1 local + 41 IP outputs: two groups
    first.dwMaxRecordChanNum = 1;
    first.dwRelAlarmOutChanNum = 0;
    std::fill(std::begin(first.dwRelAlarmOut), std::end(first.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    first.dwRelRecordChanNum = 0;
    std::fill(std::begin(first.dwRelRecordChan), std::end(first.dwRelRecordChan), NVX_EMPTY_ENTRY);
    tagNVX_DETECT_FACE second = first;
    second.dwRelAlarmOutChanNum = 1;
    second.dwRelAlarmOut[0] = 73;  // the last IP output, known to group 1 only
    PutFace("FACE-H", 1, first, 0);
    PutFace("FACE-H", 1, second, 1);
    ASSERT_TRUE(Load("Hall_Hall Recorder"));
    ASSERT_EQ(m_form.m_pTableWidgetFaceAOut->TopLevelItemCount(), 42);
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetFaceAOut).size(), 1) << "the group-1 output shows checked";

    m_form.m_pTableWidgetFaceAOut->ClearCheckState();
    ClickSave();
    for (int group = 0; group < 2; ++group) {
        const tagNVX_DETECT_FACE saved = Face("FACE-H", 1, group);
        EXPECT_EQ(saved.dwHandleType & NVX_HANDLE_ALARMOUT, 0u) << "group " << group;
        EXPECT_EQ(saved.dwRelAlarmOutChanNum, 0u) << "group " << group;
        EXPECT_EQ(saved.dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << "group " << group;
        EXPECT_EQ(saved.dwHandleType & NVX_HANDLE_ENABLE, NVX_HANDLE_ENABLE) << "group " << group;
    }
}

// Counts from the device bound nothing by themselves: the page reads no more
// face groups and IP channel groups than its tables can show.
TEST_F(FaceEventConfigTest, GroupCountsFromTheDeviceAreClampedToTheTables)
{
    tagNVX_DETECT_FACE face = DeviceFace();
    face.dwMaxRelAlarmOutChanNum = 0xFFFFFFFF;
    face.dwMaxRecordChanNum = 0xFFFFFFFF;
    PutFace("FACE-G", 1, face);
    ASSERT_TRUE(Site().Config().SetInitial("FACE-G", simsite::kIPChannelBlock, 0, 0,
                                           {{4, 0xFF}, {5, 0xFF}, {6, 0xFF}, {7, 0x7F}}));
    Site().ClearJournal();
    ASSERT_TRUE(Load("Front_Gate Recorder"));

    EXPECT_EQ(Site().GetCalls("NVX_GetDeviceConfig").size(), 65u) << "4,128 outputs make 65 groups at most";
    std::size_t ipGroupReads = 0;
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_GetDVRConfig"))
        ipGroupReads += call.arguments.size() > 1 && call.arguments[1] == "1062";
    EXPECT_EQ(ipGroupReads, 8u) << "512 channels make 8 IP channel groups at most";
    EXPECT_EQ(CheckedRows(*m_form.m_pTableWidgetFaceAOut), (QStringList{"A->2", "D1->1"}));
}

// A camera leaving the tree with its group (the removed row is the group,
// the camera a row below it), also while the load still reads, is no longer
// saved by the page.
TEST_F(FaceEventConfigTest, ARemovedCameraIsNoLongerSaved)
{
    const struct
    {
        const char* what;
        bool duringLoad;
    } cases[] = {{"the group is deleted while the load reads", true}, {"the group is deleted while shown", false}};
    for (const auto& c : cases) {
        PutFace("FACE-L", 1, DeviceFace());
        const unsigned int lane = CameraID("Lane_Lane Recorder");
        auto remove = [&] {
            EXPECT_TRUE(Tree().DeleteGroup(GroupID("Lane Recorder"))) << c.what;
            Deliver();
            Deliver();
        };
        std::atomic<bool> sent{false};
        std::atomic<bool> handled{false};
        if (c.duringLoad) {
            Site().SetCallDelay([&](const std::string& function) {
                if (function != "NVX_GetDeviceConfig" || sent.exchange(true))
                    return;
                QMetaObject::invokeMethod(
                    m_pPage.get(),
                    [&] {
                        remove();
                        handled = true;
                    },
                    Qt::QueuedConnection);
                while (!handled)
                    std::this_thread::yield();
            });
        }
        Load(lane);
        Site().SetCallDelay(nullptr);
        EXPECT_EQ(handled.load(), c.duringLoad) << c.what;
        if (!c.duringLoad)
            remove();
        EXPECT_EQ(m_pPage->CurrentCameraID(), static_cast<unsigned int>(-1)) << c.what;
        m_form.m_pHSliderFaceSen->setValue(1);
        const std::size_t writes = Writes();
        m_pPage->OnBtnSave();
        EXPECT_EQ(Writes(), writes) << c.what;
        EXPECT_FALSE(m_pPage->IsChanged()) << c.what;

        // The next case starts from a fresh Lane camera.
        ASSERT_TRUE(ImportMarb("FACE-L")) << c.what;
        Deliver();
        Deliver();
    }
}

TEST_F(FaceEventConfigTest, WithoutRight408ThePageIsDisabledAndSavesNothing)
{
    PutFace("FACE-G", 1, DeviceFace());
    m_operator.refused.insert(corvane::Permission::EventConfig);
    const bool loaded = m_pPage->Load(CameraID("Front_Gate Recorder"));
    m_pPage->SetConfigable(loaded && m_pPage->HasPermission());

    EXPECT_FALSE(m_form.m_pcheckBox_Face->isEnabled());
    EXPECT_FALSE(m_form.m_pHSliderFaceSen->isEnabled());
    EXPECT_FALSE(m_form.m_pTableWidgetFaceAOut->isEnabled());
    m_form.m_pHSliderFaceSen->setValue(1);
    ClickSave();
    CDialogScript::Push(QDialog::Accepted, QStringLiteral("CEventParamCopy"));
    m_pPage->OnCopyto();
    EXPECT_EQ(CDialogScript::PendingCount(), 1) << "no copy dialog without the right";
    CDialogScript::Clear();
    EXPECT_EQ(Writes(), 0u);
    EXPECT_TRUE(Same(Face("FACE-G", 1), DeviceFace()));

    // The user switch brings the right: the page opens up again.
    m_operator.refused.clear();
    m_pPage->Update();
    EXPECT_TRUE(m_form.m_pcheckBox_Face->isEnabled());
    EXPECT_TRUE(m_form.m_pHSliderFaceSen->isEnabled());
}

TEST_F(FaceEventConfigTest, TheLinkedCameraCheckRefusesPreviewsWithoutACamera)
{
    const struct
    {
        const char* what;
        bool preview;
        bool monitor;
        bool monitorRow;
        int camera;
        bool passes;
    } cases[] = {
        {"nothing to show", false, false, true, -1, true},
        {"auto-preview without camera", true, false, false, -1, false},
        {"monitor warning without its row", false, true, false, -1, true},
        {"monitor warning with its row", false, true, true, -1, false},
        {"a linked camera", true, true, true, 12, true},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        corvane::TriggerActionStruct action;
        action.AlarmAutoPreview = c.preview;
        action.MonitorWarning = c.monitor;
        action.LinkCameraID = c.camera;
        EXPECT_EQ(m_pPage->IsLinkageCamera(action, c.monitorRow), c.passes) << c.what;
        EXPECT_EQ(Notices().contains(QStringLiteral("Save failed. Please select the linkage Camera.")), !c.passes)
            << c.what;
    }
    EXPECT_FALSE(m_pPage->Load(std::string("any"))) << "camera pages load no string targets";
    EXPECT_FALSE(m_pPage->Load(static_cast<unsigned int>(-1)));
    EXPECT_FALSE(m_pPage->Save()) << "nothing loaded: nothing saved";
    EXPECT_FALSE(m_pPage->IsChanged());
}

// Enable is on with auto-preview and no linked camera: the save is refused.
TEST_F(FaceEventConfigTest, AnAutoPreviewWithoutLinkedCameraRefusesTheSave)
{
    PutFace("FACE-G", 1, DeviceFace());
    ASSERT_TRUE(Load("Front_Gate Recorder"));
    m_form.m_pTableWidgetFaceOther->SetCheckState(2, 0, true);
    m_form.m_pHSliderFaceSen->setValue(1);
    ClickSave();
    EXPECT_TRUE(Notices().contains(QStringLiteral("Save failed. Please select the linkage Camera.")));
    EXPECT_EQ(Writes(), 0u);
    EXPECT_TRUE(m_pPage->IsChanged());
}

// IP channel group 0 cannot be read: the operator is told, on the GUI
// thread once the wait is over, and the page goes on without IP channels.
TEST_F(FaceEventConfigTest, AnUnreadableIPGroupIsReportedAndLeavesNoIPCameras)
{
    PutFace("FACE-G", 1, DeviceFace());
    Site().ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Success());  // the device record
    Site().ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    ASSERT_TRUE(Load("Front_Gate Recorder"));

    const QString error = Controller()->GetErrorInfoByCode(1, NVX_ERR_PARAMETER);
    ASSERT_EQ(Events().size(), 1);
    EXPECT_TRUE(Events().front().contains(error)) << Events().front().toStdString();
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidgetFaceRecord), (QStringList{"Camera01", "Camera02"}));
    EXPECT_EQ(RowTexts(*m_form.m_pTableWidgetFaceAOut), (QStringList{"A->1", "A->2", ""}))
        << "the IP output keeps its row, without a name";
}

// Two cameras of one device: the device-wide blocks are read for the first only.
TEST_F(FaceEventConfigTest, ADevicesOwnBlocksAreReadOncePerLogin)
{
    Site().ClearJournal();
    ASSERT_TRUE(Load("Front_Gate Recorder"));
    ASSERT_TRUE(Load("Side_Gate Recorder"));
    auto reads = [](const char* command) {
        std::size_t count = 0;
        for (const simsite::SdkCall& call : Site().GetCalls("NVX_GetDVRConfig"))
            count += call.arguments.size() > 1 && call.arguments[1] == command;
        return count;
    };
    EXPECT_EQ(reads("1062"), 1u);
    EXPECT_EQ(Site().GetCalls("NVX_GetDeviceConfig").size(), 2u) << "each camera's own face record";
    ASSERT_TRUE(Load("Lane_Lane Recorder"));
    EXPECT_EQ(reads("1062"), 1u) << "the lane recorder has no IP channels";
    EXPECT_EQ(reads("6185"), 1u) << "nor IP alarm outputs";
}

// A device keeping no arm schedule for face detection: no schedule widgets,
// and a save leaves the record's schedule as read.
TEST_F(FaceEventConfigTest, WithoutArmScheduleTheScheduleStaysAsRead)
{
    AddRecorder("FACE-N", "Note Recorder", 83, {"Note"}, 1, {1},
                "<EventAbility><FaceDetection><isSupport>true</isSupport><maxSegmentsPerDay>0</maxSegmentsPerDay>"
                "</FaceDetection></EventAbility>");
    Deliver();
    const tagNVX_DETECT_FACE device = DeviceFace();
    PutFace("FACE-N", 1, device);
    ASSERT_TRUE(Load("Note_Note Recorder"));
    EXPECT_TRUE(m_form.m_pcomboBox_FaceSchedule->isHidden());
    EXPECT_TRUE(m_form.m_pBtnTemplate_Face->isHidden());
    EXPECT_TRUE(m_form.m_pHSliderFaceSen->isHidden()) << "no sensitivity range given";
    m_form.m_pcheckBoxFaceDis->setChecked(false);
    ClickSave();
    const tagNVX_DETECT_FACE saved = Face("FACE-N", 1);
    EXPECT_EQ(saved.byEnableDisplay, 0);
    EXPECT_EQ(std::memcmp(saved.struAlarmTime, device.struAlarmTime, sizeof(device.struAlarmTime)), 0);
    EXPECT_EQ(saved.byDetectSensitive, device.byDetectSensitive);
}

}  // namespace face_event_config_test
