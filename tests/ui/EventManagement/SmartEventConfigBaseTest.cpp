// The smart pages' shared machinery over the simulated site, on a small page
// of its own at the loitering page's widgets: the rule shapes between the
// records and the live video, the rule selector and drawing buttons, and the
// PTZ lock (taken only when offered and allowed, never over another client's
// lock, released on hide, on another camera and on destruction; reports
// queued to the GUI thread and checked for length).
#include "ui/EventManagement/SmartEventConfigBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "CameraEventPageTest.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "Livecore/RenderClock.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/SanitizerSlowdown.h"

namespace smart_event_config_base_test {

constexpr int kLoiteringStack = 11;
constexpr int kLinkageEvent = 11;
constexpr int kDomeLogin = 93;
constexpr int kPlainLogin = 94;
constexpr char kDome[] = "Dome_Dome Recorder";
constexpr char kSide[] = "Side_Dome Recorder";
constexpr char kPlain[] = "Plain_Plain Recorder";
constexpr std::uint32_t kSetPtzLock = 3288;

constexpr char kLoiteringLock[] =
    "<PTZAbility><isSupport>true</isSupport><PTZLock><isSupport>true</isSupport>"
    "<eventTypes>parking,loitering</eventTypes></PTZLock></PTZAbility>";
// Near misses only: the word in another case, with a blank, a longer word.
constexpr char kNearMissLock[] =
    "<PTZAbility><isSupport>true</isSupport><PTZLock><isSupport>true</isSupport>"
    "<eventTypes>Loitering,loitering ,loiteringX,parking</eventTypes></PTZLock></PTZAbility>";

NVX_STD_REGION Region(std::uint32_t count, float base)
{
    NVX_STD_REGION region{};
    region.dwPointNum = count;
    for (int i = 0; i < NVX_MAX_REGION_POINTS; ++i)
        region.struPos[i] = NVX_POINT_F{base + 0.01f * i, base + 0.02f * i};
    return region;
}

// A region page reduced to the machinery: one event record kept in memory
// (what the "device" holds is set by the test), the rule count and per-rule
// flag as the test says.
class CTestSmartPage : public CSmartEventConfigBase
{
public:
    CTestSmartPage(Ui::CEventManagement& form, QWidget* parent)
        : CSmartEventConfigBase(form, parent, PageWidgets(form), PageTraits(), DrawingWidgets(form),
                                SmartTraits{"loitering", false, true, true})
    {
        device.byEnable = 1;
    }

    NVX_STD_EVENT device{};
    int iRules = 4;
    bool bPerRule = false;
    bool bRuleReadResult = true;
    std::vector<int> vecRuleReads;
    std::atomic<bool> bRuleReadOnGui{false};
    std::vector<int> vecShownRules;

    using CSmartEventConfigBase::FillRuleSelector;
    const NVX_STD_EVENT& Current() const { return m_event; }

protected:
    static Widgets PageWidgets(Ui::CEventManagement& form)
    {
        Widgets widgets;
        widgets.pEnable = form.m_pcheckBox_Loitering;
        widgets.pContainer = form.m_pFrameContainer_Loitering;
        return widgets;
    }
    static Traits PageTraits()
    {
        Traits traits;
        traits.iEventCode = kLinkageEvent;
        traits.iStackIndex = kLoiteringStack;
        return traits;
    }
    static SmartWidgets DrawingWidgets(Ui::CEventManagement& form)
    {
        return SmartWidgets{form.m_pcomboBox_LoRegionID,  form.m_pPreviewWnd_Loitering,  form.m_pbtnDrawLoitering,
                            form.m_pbtnSelectLoitering,   form.m_pBtnDeleteOneLoitering, form.m_pBtnDeleteAll_Loitering,
                            form.m_pBtnLockPtz_Loitering, form.m_pBtnPTZ_Loitering};
    }

    int RuleCount() const override { return iRules; }
    bool IsPerRule() const override { return bPerRule; }
    bool ReadRuleRecord(int rule) override
    {
        bRuleReadOnGui = bRuleReadOnGui || QThread::currentThread() == qApp->thread();
        vecRuleReads.push_back(rule);
        return bRuleReadResult;
    }
    void ShowRuleFields(int rule) override { vecShownRules.push_back(rule); }
    RegionShape DrawnRegion(int index) override { return ShapeOf(m_event.struRegion[index]); }
    void QueryRuleCapabilities() override {}

    void ResetEventRecords() override { m_event = m_baseline = NVX_STD_EVENT{}; }
    bool ReadEventRecords() override
    {
        m_event = m_baseline = device;
        m_handle = m_handleBaseline = device.byEnable ? kHandleEnable : 0;
        return true;
    }
    bool WriteEventRecords(const ParameterStruct&) override { return true; }
    bool CopyEventRecords(const ParameterStruct&) override { return true; }
    bool EventRecordsChanged() const override { return std::memcmp(&m_event, &m_baseline, sizeof m_event) != 0; }
    void CommitEventRecords() override { m_baseline = m_event; }
    void RevertEventRecords() override { m_event = m_baseline; }
    RecordFields Fields(bool baseline) override
    {
        NVX_STD_EVENT& event = baseline ? m_baseline : m_event;
        std::uint32_t& handle = baseline ? m_handleBaseline : m_handle;
        return RecordFields{&event.byEnable, reinterpret_cast<std::uint8_t*>(&handle), &m_schedule[0][0]};
    }
    std::vector<bool> AlarmOutMarks() const override { return std::vector<bool>(kAlarmOutMarks, false); }
    void StoreAlarmOuts(const std::vector<int>&) override {}
    bool AlarmOutsAsBaseline() const override { return true; }
    void RestoreAlarmOuts() override {}
    std::vector<bool> RecordChanMarks() const override { return std::vector<bool>(kRecordChanMarks, false); }
    void StoreRecordChans(const std::vector<int>&) override {}
    bool IsEventSupported() const override { return true; }
    bool SensitivityRange(int&, int&) const override { return false; }
    int SegmentsPerDay() const override { return 8; }
    bool HasRecordLinkage() const override { return false; }
    QString ConfigTitle() const override { return QStringLiteral("Smart"); }

private:
    NVX_STD_EVENT m_event{};
    NVX_STD_EVENT m_baseline{};
    std::uint32_t m_handle = 0;
    std::uint32_t m_handleBaseline = 0;
    NVX_SCHEDTIME m_schedule[7][8]{};
};

// "Dome Recorder" offers the lock for loitering on its two cameras;
// "Plain Recorder" lists only near misses of the word. The video streams at
// the rule space's size, the lock countdown never ticks by itself.
class SmartEventConfigBaseTest : public corvane::test::CameraEventPageTest<CTestSmartPage>
{
protected:
    SmartEventConfigBaseTest()
        : CameraEventPageTest({kLoiteringStack,
                               kLinkageEvent,
                               &Ui::CEventManagement::m_pTableWidget_Loitering_Other,
                               &Ui::CEventManagement::m_pComboxLoiteringSound,
                               {},
                               false})
    {
    }

    void SetUp() override
    {
        CameraEventPageTest::SetUp();
        m_pFrame->resize(1400, 900);
        m_pFrame->show();
    }
    void TearDown() override
    {
        ClosePage();
        Pass();
        Livecore::RenderClock::SetDriven(false);
        CloseClient();
    }
    void BuildSite() override
    {
        DriveLiveVideo();
        Site().Config().SetLockTickMs(3600 * 1000);
        Site().Config().SetPtzLockSeconds(180);
        AddSiteRecorder({"SMT-D", "Dome Recorder", kDomeLogin, {"Dome", "Side"}, 2, {}, "PTZAbility", kLoiteringLock});
        AddSiteRecorder({"SMT-P", "Plain Recorder", kPlainLogin, {"Plain"}, 1, {}, "PTZAbility", kNearMissLock});
    }

    static void Pass()
    {
        Livecore::RenderClock::Advance(0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bool Load(const std::string& camera)
    {
        const bool loaded = CameraEventPageTest::Load(camera);
        Pass();
        return loaded;
    }
    CEventPlayWindow& Window() const { return *m_pPage->PlayWindow(); }
    QVector<tagCORVA_POLYGON_EX> Polygons() const
    {
        QVector<tagCORVA_POLYGON_EX> polygons;
        Window().GetPolygonArea(polygons);
        return polygons;
    }
    // A click at rule-space pixel p of the video.
    void Click(QPoint p) { QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, p); }

    static bool Locked(const std::string& guid, int channel)
    {
        return (*Site().Config().Read(guid, simsite::kPtzLockBlock, channel))[4] == 1;
    }
    static void SetLocked(const std::string& guid, int channel, bool locked)
    {
        std::vector<std::uint8_t> record = *Site().Config().Read(guid, simsite::kPtzLockBlock, channel);
        record[4] = locked ? 1 : 0;
        ASSERT_TRUE(Site().Config().Write(guid, simsite::kPtzLockBlock, channel, record));
    }
    static int LockWrites()
    {
        int writes = 0;
        for (const simsite::SdkCall& call : Site().GetCalls("NVX_SetDVRConfig"))
            writes += call.arguments.at(1) == std::to_string(kSetPtzLock);
        return writes;
    }
    static std::size_t Subscriptions() { return Site().GetCalls("NVX_StartRemoteConfig").size(); }
    static std::size_t Unsubscriptions() { return Site().GetCalls("NVX_StopRemoteConfig").size(); }
    QAbstractButton& LockButton() const { return *m_form.m_pBtnLockPtz_Loitering; }
    // The site reports the lock time once at the start of a subscription, from
    // its own thread; the countdown itself never ticks here.
    void AwaitReport(const QString& text)
    {
        for (int i = 0; i < 100000 * corvane::test::kSanitizerSlowdown && LockButton().text() != text; ++i) {
            QThread::yieldCurrentThread();
            Pass();
        }
        ASSERT_EQ(LockButton().text(), text);
    }
    // A report as the SDK gives it, from a thread of its own.
    void Report(std::uint32_t type, const void* data, std::uint32_t length)
    {
        std::thread sdk(
            [&] { CSmartEventConfigBase::LockTimeCallBack(type, const_cast<void*>(data), length, m_pPage.get()); });
        sdk.join();
    }
    void ReportTime(std::uint32_t seconds)
    {
        tagNVX_PTZ_LOCKTIME data{};
        data.dwSize = sizeof data;
        data.dwTime = seconds;
        Report(NVX_REMOTECONFIG_DATA, &data, sizeof data);
    }
};

// ---------------------------------------------------------------- drawing

TEST_F(SmartEventConfigBaseTest, FourPolygonsGoToTheWindowWhateverTheRuleCount)
{
    m_pPage->iRules = 2;
    m_pPage->device.struRegion[0] = Region(4, 0.1f);
    m_pPage->device.struRegion[2] = Region(3, 0.5f);
    m_pPage->device.struRegion[4] = Region(4, 0.3f);
    ASSERT_TRUE(Load(kDome));

    ASSERT_TRUE(Window().IsLiveViewWorking());
    EXPECT_EQ(m_form.m_pcomboBox_LoRegionID->count(), 2);
    EXPECT_EQ(m_form.m_pcomboBox_LoRegionID->itemData(1).toInt(), 1);
    const QVector<tagCORVA_POLYGON_EX> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[0].pointCount, 4u);
    EXPECT_FLOAT_EQ(polygons[0].points[3].x, 0.13f);
    EXPECT_EQ(polygons[1].pointCount, 0u);
    EXPECT_EQ(polygons[2].pointCount, 3u) << "region 2 drawn as the record holds it, beyond the rule count";
    EXPECT_FLOAT_EQ(polygons[2].points[1].y, 0.52f);
    EXPECT_FALSE(m_pPage->IsChanged()) << "shapes read back as shown";
    EXPECT_FALSE(m_form.m_pBtnDeleteAll_Loitering->isVisible());
}

TEST_F(SmartEventConfigBaseTest, ARegionOfSixPointsShowsFourAndKeepsTheRestOnSave)
{
    NVX_STD_REGION read = Region(6, 0.2f);
    read.struPos[0] = {0.2f, 0.2f};
    read.struPos[1] = {0.4f, 0.2f};
    read.struPos[2] = {0.4f, 0.4f};
    read.struPos[3] = {0.2f, 0.4f};
    m_pPage->device.struRegion[1] = read;
    ASSERT_TRUE(Load(kDome));
    EXPECT_FALSE(m_pPage->IsChanged()) << "an untouched six-point region is no change";
    EXPECT_EQ(m_pPage->Current().struRegion[1].dwPointNum, 6u);

    // The operator moves region 1 by a drag in select mode.
    m_form.m_pcomboBox_LoRegionID->setCurrentIndex(1);
    m_form.m_pbtnSelectLoitering->click();
    const QPoint inside(105, 86);
    QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, inside);
    QMouseEvent drag(QEvent::MouseMove, inside + QPoint(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &drag);
    QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, inside + QPoint(5, 5));
    ASSERT_TRUE(m_pPage->IsChanged());

    const NVX_STD_REGION& saved = m_pPage->Current().struRegion[1];
    EXPECT_EQ(saved.dwPointNum, 4u) << "the drawing's count";
    EXPECT_GT(saved.struPos[0].fX, read.struPos[0].fX);
    for (int i = 4; i < NVX_MAX_REGION_POINTS; ++i) {
        EXPECT_EQ(saved.struPos[i].fX, read.struPos[i].fX) << i;
        EXPECT_EQ(saved.struPos[i].fY, read.struPos[i].fY) << i;
    }
}

TEST_F(SmartEventConfigBaseTest, TheVideoStandardSetsThePreviewHeight)
{
    const struct
    {
        int format;  // -1: the read fails
        int height;
    } cases[] = {{0, 288}, {1, 240}, {2, 240}, {-1, 288}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Site().Config().SetFault("SMT-D", 1028, simsite::ConfigFault{c.format < 0 ? 23u : 0u});
        std::vector<std::uint8_t> output = *Site().Config().Read("SMT-D", 1028, -1);
        output[14] = static_cast<std::uint8_t>(c.format < 0 ? 1 : c.format);
        ASSERT_TRUE(Site().Config().Write("SMT-D", 1028, -1, output));
        // The video output is read once per login: a fresh page each time.
        m_pPage = std::make_unique<CTestSmartPage>(m_form, m_pFrame.get());
        ASSERT_TRUE(Load(kDome));
        EXPECT_EQ(m_form.m_pPreviewWnd_Loitering->height(), c.height);
    }
}

TEST_F(SmartEventConfigBaseTest, ClicksDrawOnlyAfterTheDrawButtonAndOnlyWithVideo)
{
    ASSERT_TRUE(Load(kDome));
    m_form.m_pcomboBox_LoRegionID->setCurrentIndex(2);
    for (QPoint p : {QPoint(40, 40), QPoint(120, 40), QPoint(120, 120)})
        Click(p);
    EXPECT_EQ(Polygons()[2].pointCount, 0u) << "after a load the mouse edits nothing";

    m_form.m_pbtnDrawLoitering->click();
    for (QPoint p : {QPoint(40, 40), QPoint(120, 40), QPoint(120, 120)})
        Click(p);
    EXPECT_EQ(Polygons()[2].pointCount, 3u) << "drawn into the selected region";
    ASSERT_TRUE(m_pPage->IsChanged());
    EXPECT_EQ(m_pPage->Current().struRegion[2].dwPointNum, 3u);
    EXPECT_NEAR(m_pPage->Current().struRegion[2].struPos[1].fX, 120.0 / 352, 0.01);

    m_form.m_pBtnDeleteOneLoitering->click();
    EXPECT_EQ(Polygons()[2].pointCount, 0u);

    // Without video the buttons do nothing and the records keep their shapes.
    m_form.m_pbtnSelectLoitering->click();
    m_pPage->StopPreview();
    ASSERT_FALSE(Window().IsLiveViewWorking());
    m_form.m_pcomboBox_LoRegionID->setCurrentIndex(3);
    m_form.m_pbtnDrawLoitering->click();
    for (QPoint p : {QPoint(200, 40), QPoint(300, 40), QPoint(300, 120)})
        Click(p);
    EXPECT_EQ(Polygons()[3].pointCount, 0u);
    m_pPage->IsChanged();
    EXPECT_EQ(m_pPage->Current().struRegion[2].dwPointNum, 3u) << "not taken from a stopped window";

    // Restoring draws the recorded shapes again.
    m_pPage->RestorePreview();
    Pass();
    ASSERT_TRUE(Window().IsLiveViewWorking());
    EXPECT_EQ(Polygons()[2].pointCount, 3u);
}

TEST_F(SmartEventConfigBaseTest, AClickInAShapeSelectsItsRuleOnce)
{
    m_pPage->device.struRegion[1] = Region(4, 0.4f);
    m_pPage->device.struRegion[1].struPos[0] = {0.40f, 0.40f};
    m_pPage->device.struRegion[1].struPos[1] = {0.60f, 0.40f};
    m_pPage->device.struRegion[1].struPos[2] = {0.60f, 0.60f};
    m_pPage->device.struRegion[1].struPos[3] = {0.40f, 0.60f};
    ASSERT_TRUE(Load(kDome));
    m_pPage->vecShownRules.clear();
    m_form.m_pbtnSelectLoitering->click();
    Click(QPoint(176, 144));
    EXPECT_EQ(m_form.m_pcomboBox_LoRegionID->currentIndex(), 1);
    EXPECT_EQ(m_pPage->vecShownRules, std::vector<int>{1});

    // A shape beyond the offered rules selects nothing.
    m_pPage->OnSelectRuleID(7);
    m_pPage->OnSelectRuleID(-1);
    EXPECT_EQ(m_form.m_pcomboBox_LoRegionID->currentIndex(), 1);
}

TEST_F(SmartEventConfigBaseTest, APerRuleReadRunsOffTheGuiThreadAndAFailureKeepsTheRule)
{
    m_pPage->bPerRule = true;
    ASSERT_TRUE(Load(kDome));
    m_form.m_pcomboBox_LoRegionID->setCurrentIndex(2);
    EXPECT_EQ(m_pPage->vecRuleReads, std::vector<int>{2});
    EXPECT_FALSE(m_pPage->bRuleReadOnGui);
    EXPECT_EQ(m_pPage->CurrentRule(), 2);

    m_pPage->bRuleReadResult = false;
    m_pPage->vecShownRules.clear();
    m_form.m_pcomboBox_LoRegionID->setCurrentIndex(3);
    EXPECT_EQ(m_form.m_pcomboBox_LoRegionID->currentIndex(), 2) << "the selector names the rule still edited";
    EXPECT_EQ(m_pPage->CurrentRule(), 2);
    EXPECT_TRUE(m_pPage->vecShownRules.empty());

    // The window still draws into rule 2.
    m_form.m_pBtnDeleteOneLoitering->click();
    m_form.m_pbtnDrawLoitering->click();
    for (QPoint p : {QPoint(40, 40), QPoint(120, 40), QPoint(120, 120)})
        Click(p);
    EXPECT_EQ(Polygons()[2].pointCount, 3u);
    EXPECT_EQ(Polygons()[3].pointCount, 0u);
}

// ---------------------------------------------------------------- PTZ lock

TEST_F(SmartEventConfigBaseTest, AnOfferedLockIsTakenAndCountsDown)
{
    ASSERT_TRUE(Load(kDome));
    EXPECT_TRUE(Locked("SMT-D", 1));
    EXPECT_TRUE(m_pPage->HoldsPtzLock());
    EXPECT_TRUE(m_pPage->HasLockSubscription());
    EXPECT_TRUE(LockButton().isVisible());
    EXPECT_FALSE(m_form.m_pBtnPTZ_Loitering->isVisible()) << "the PTZ window is for per-rule cameras";
    // The PTZ can be unlocked while the rule is off.
    for (bool enabled : {true, false}) {
        m_form.m_pcheckBox_Loitering->setChecked(enabled);
        EXPECT_EQ(m_form.m_pbtnDrawLoitering->isEnabled(), enabled);
        EXPECT_TRUE(LockButton().isEnabled()) << enabled;
    }
    // The site's first report: the seconds the lock holds.
    AwaitReport(QStringLiteral("Unlock(180)"));

    for (std::uint32_t seconds : {30u, 29u, 1u}) {
        const QString before = LockButton().text();
        ReportTime(seconds);
        EXPECT_EQ(LockButton().text(), before) << "queued, not yet shown";
        Pass();
        EXPECT_EQ(LockButton().text(), QStringLiteral("Unlock(%1)").arg(seconds));
    }
    ReportTime(0);
    Pass();
    EXPECT_EQ(LockButton().text(), QStringLiteral("Lock"));
    EXPECT_FALSE(m_pPage->HasLockSubscription());
    EXPECT_FALSE(m_pPage->HoldsPtzLock());
    EXPECT_EQ(Unsubscriptions(), 1u);
}

TEST_F(SmartEventConfigBaseTest, ReportsAreCheckedBeforeTheyAreRead)
{
    ASSERT_TRUE(Load(kDome));
    AwaitReport(QStringLiteral("Unlock(180)"));
    ReportTime(50);
    Pass();
    ASSERT_EQ(LockButton().text(), QStringLiteral("Unlock(50)"));

    const std::uint32_t shortReport[1] = {8};
    Report(NVX_REMOTECONFIG_DATA, shortReport, sizeof shortReport);  // no time field
    Report(NVX_REMOTECONFIG_DATA, nullptr, 72);
    Report(7, shortReport, 72);
    CSmartEventConfigBase::LockTimeCallBack(NVX_REMOTECONFIG_STATUS, nullptr, 0, nullptr);
    Pass();
    EXPECT_EQ(LockButton().text(), QStringLiteral("Unlock(50)"));
    EXPECT_TRUE(m_pPage->HasLockSubscription());

    m_pPage->OnLockTimeChanged(-3);
    EXPECT_EQ(LockButton().text(), QStringLiteral("Unlock(50)"));

    // A status report ends the countdown as report 0 does.
    Report(NVX_REMOTECONFIG_STATUS, nullptr, 0);
    Pass();
    EXPECT_EQ(LockButton().text(), QStringLiteral("Lock"));
    EXPECT_FALSE(m_pPage->HasLockSubscription());

    // A report queued before the stop tells nothing afterwards.
    ReportTime(12);
    Pass();
    EXPECT_EQ(LockButton().text(), QStringLiteral("Lock"));
}

TEST_F(SmartEventConfigBaseTest, TheLockIsTakenOnlyWhenTheWordIsListedExactly)
{
    ASSERT_TRUE(Load(kPlain));
    EXPECT_FALSE(LockButton().isVisible());
    EXPECT_EQ(LockWrites(), 0);
    EXPECT_EQ(Subscriptions(), 0u);

    m_pPage->StopPreview();
    m_pPage->RestorePreview();
    Pass();
    m_pPage->OnLockPtz();
    EXPECT_EQ(LockWrites(), 0) << "restoring or a click locks nothing that is not offered";
    EXPECT_FALSE(Locked("SMT-P", 1));
}

TEST_F(SmartEventConfigBaseTest, WithoutTheRightNothingIsLocked)
{
    m_operator.refused.insert(corvane::Permission::EventConfig);
    ASSERT_TRUE(Load(kDome));
    EXPECT_EQ(LockWrites(), 0);
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_FALSE(Locked("SMT-D", 1));
    EXPECT_FALSE(LockButton().isEnabled());
    m_pPage->OnLockPtz();
    m_pPage->RestorePreview();
    EXPECT_EQ(LockWrites(), 0);
}

TEST_F(SmartEventConfigBaseTest, AnotherClientsLockIsWatchedButNeverCleared)
{
    SetLocked("SMT-D", 1, true);
    Site().ClearJournal();
    ASSERT_TRUE(Load(kDome));
    EXPECT_EQ(LockWrites(), 0);
    EXPECT_FALSE(m_pPage->HoldsPtzLock());
    EXPECT_TRUE(m_pPage->SeesForeignLock());
    EXPECT_TRUE(m_pPage->HasLockSubscription()) << "its countdown is shown";
    AwaitReport(QStringLiteral("Unlock(180)"));
    EXPECT_FALSE(LockButton().isEnabled());

    m_pPage->OnLockPtz();
    m_pPage->StopPreview();
    m_pPage->RestorePreview();
    Pass();
    ASSERT_TRUE(Load(kSide));
    m_pPage.reset();
    EXPECT_TRUE(Locked("SMT-D", 1)) << "still the other client's";
    for (const simsite::SdkCall& call : Site().GetCalls("NVX_SetDVRConfig")) {
        if (call.arguments.at(1) == std::to_string(kSetPtzLock)) {
            EXPECT_NE(call.arguments.at(2), "1") << "no write to the foreign lock's channel";
        }
    }
}

TEST_F(SmartEventConfigBaseTest, ThePagesOwnLockIsReleasedOnHideOtherCameraAndDestruction)
{
    ASSERT_TRUE(Load(kDome));
    ASSERT_TRUE(Locked("SMT-D", 1));
    m_pPage->StopPreview();
    EXPECT_FALSE(Locked("SMT-D", 1)) << "released when hidden";
    EXPECT_FALSE(m_pPage->HasLockSubscription());
    EXPECT_EQ(LockButton().text(), QStringLiteral("Lock"));

    m_pPage->RestorePreview();
    Pass();
    EXPECT_TRUE(Locked("SMT-D", 1)) << "taken again when shown";
    EXPECT_TRUE(m_pPage->HoldsPtzLock());

    ASSERT_TRUE(Load(kSide));
    EXPECT_FALSE(Locked("SMT-D", 1)) << "the previous camera's lock is released";
    EXPECT_TRUE(Locked("SMT-D", 2));

    const std::size_t stops = Unsubscriptions();
    m_pPage.reset();
    EXPECT_FALSE(Locked("SMT-D", 2)) << "released by the destructor";
    EXPECT_EQ(Unsubscriptions(), stops + 1) << "no subscription outlives its page";
}

TEST_F(SmartEventConfigBaseTest, TheLockButtonUnlocksAndLocksAgain)
{
    ASSERT_TRUE(Load(kDome));
    AwaitReport(QStringLiteral("Unlock(180)"));
    LockButton().click();
    EXPECT_FALSE(Locked("SMT-D", 1));
    EXPECT_EQ(LockButton().text(), QStringLiteral("Lock"));
    EXPECT_FALSE(m_pPage->HasLockSubscription());

    LockButton().click();
    EXPECT_TRUE(Locked("SMT-D", 1));
    EXPECT_TRUE(m_pPage->HoldsPtzLock());
    AwaitReport(QStringLiteral("Unlock(180)"));

    // A refused unlock changes nothing.
    Site().Config().SetFault("SMT-D", kSetPtzLock, simsite::ConfigFault{23});
    LockButton().click();
    EXPECT_TRUE(Locked("SMT-D", 1));
    EXPECT_TRUE(m_pPage->HoldsPtzLock());
    EXPECT_TRUE(m_pPage->HasLockSubscription());
    EXPECT_EQ(LockButton().text(), QStringLiteral("Unlock(180)"));
    Site().Config().SetFault("SMT-D", kSetPtzLock, simsite::ConfigFault{});
}

TEST_F(SmartEventConfigBaseTest, LockWritesRunOffTheGuiThread)
{
    std::atomic<bool> onGui{false};
    Site().SetCallDelay([&](const std::string& function) {
        if (function == "NVX_SetDVRConfig" || function == "NVX_StartRemoteConfig" || function == "NVX_GetDVRConfig")
            onGui = onGui || QThread::currentThread() == qApp->thread();
    });
    ASSERT_TRUE(Load(kDome));
    LockButton().click();
    LockButton().click();
    m_pPage->StopPreview();
    Site().SetCallDelay(nullptr);
    EXPECT_GE(LockWrites(), 3);
    EXPECT_FALSE(onGui);
}

TEST_F(SmartEventConfigBaseTest, APerRuleCameraOffersThePtzWindow)
{
    m_pPage->bPerRule = true;
    ASSERT_TRUE(Load(kDome));
    ASSERT_TRUE(m_form.m_pBtnPTZ_Loitering->isVisible());
    CPTZControlDialog* dialog = m_pPage->PTZDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Load(kSide));
    EXPECT_EQ(m_pPage->PTZDialog(), dialog) << "made once";

    CPTZControlWnd* panel = dialog->GetPtzControlWnd();
    panel->SetEnableControl(false);
    m_form.m_pBtnPTZ_Loitering->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(panel->IsEnableControl());
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), CameraID(kSide));
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panel->m_pPTZControl->m_pCamera, nullptr) << "closing ends the panel's control";

    // Without the PTZ Control right the panel shows the camera but takes no command.
    m_operator.refused.insert(corvane::Permission::PTZControl);
    m_form.m_pBtnPTZ_Loitering->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), CameraID(kSide));
    EXPECT_FALSE(panel->IsEnableControl());
    dialog->reject();

    // A camera kept as a whole loses the button; the dialog stays the page's.
    m_pPage->bPerRule = false;
    ASSERT_TRUE(Load(kDome));
    EXPECT_FALSE(m_form.m_pBtnPTZ_Loitering->isVisible());
    EXPECT_EQ(m_pPage->PTZDialog(), dialog);
}

}  // namespace smart_event_config_base_test
