#include "CameraEventPageTest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "Linkbay/DeviceAbilityMgr.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "Livecore/RenderClock.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CameraEventConfigBase.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/Public/PublicWidget/ModelRows.h"

namespace corvane::test {

using CorvaGUIToolkit::CDialogScript;

CameraEventPageFixture::CameraEventPageFixture(CameraEventPageLayout layout) : m_layout(std::move(layout)) {}

CameraEventPageFixture::~CameraEventPageFixture() = default;

void CameraEventPageFixture::SetUp()
{
    ResourceSiteTest::SetUp();
    BuildSite();
    m_operator.everyRight = true;
    Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
    if (m_layout.deviceManagers)
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
    Foundry::CSingleton<CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
    Dataloom::LogicNodeParam cameras;
    cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
    Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
    Dataloom::CInformationMgr().CloseAllNotices();
    Dataloom::CInformationMgr().ClearEventList();
    Deliver();
    m_pFrame = std::make_unique<QFrame>();
    m_form.setupUi(m_pFrame.get());
    m_form.m_pStackedWidgetCameraEvent->setCurrentIndex(m_layout.stackIndex);
    MakePage();
    CCheckTableWidgetEx* actions = m_form.*m_layout.clientActions;
    for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
        actions->SetText(actions->AddBottomLevelItem(), 0, QString::fromLatin1(text));
    for (const auto& [text, data] : m_layout.sounds)
        (m_form.*m_layout.sound)->addItem(QString::fromLatin1(text), data);
}

void CameraEventPageFixture::TearDown()
{
    ClosePage();
    CloseClient();
}

void CameraEventPageFixture::ClosePage()
{
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
    CDialogScript::Clear();
    Site().SetCallDelay(nullptr);
    DropPage();
    m_pFrame.reset();
}

void CameraEventPageFixture::CloseClient()
{
    Dataloom::CDeviceLoginWaitManager::SetWaitBound(Dataloom::CDeviceLoginWaitManager::kDefaultWaitBound);
    Dataloom::CInformationMgr().CloseAllNotices();
    Dataloom::CInformationMgr().ClearEventList();
    // A test may have let the client controller go already.
    if (CPublicClientController* client =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        client->SetEncodeGroupMgrModel(nullptr);
    m_pCameraTree.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    ResourceSiteTest::TearDown();
}

namespace {

simsite::DeviceInfo SiteDevice(const SiteRecorder& recorder)
{
    simsite::DeviceInfo device;
    device.guid = recorder.guid;
    device.name = recorder.name;
    device.address = "10.0.8." + std::to_string(recorder.login);
    device.port = 8000;
    device.analogChannelCount = recorder.analog;
    device.startChannelNo = recorder.firstChannel;
    device.capabilities[recorder.abilityKind] = recorder.ability;
    for (std::size_t i = 0; i < recorder.channels.size(); ++i) {
        simsite::ElementInfo channel;
        channel.number = recorder.firstChannel + static_cast<int>(i);
        channel.name = recorder.channels[i];
        device.channels.push_back(channel);
    }
    for (int number : recorder.outputs) {
        simsite::ElementInfo output;
        output.number = number;
        output.name = "Out" + std::to_string(number);
        device.alarmOutputs.push_back(output);
    }
    return device;
}

}  // namespace

void CameraEventPageFixture::AddSiteRecorder(const SiteRecorder& recorder)
{
    ASSERT_TRUE(Site().AddDevice(recorder.login, SiteDevice(recorder)));
    ASSERT_TRUE(ImportMarb(recorder.guid));
}

void CameraEventPageFixture::AddSiteAlarmDevice(const SiteRecorder& recorder, std::pair<int, int> outputs,
                                                std::pair<int, int> extended)
{
    simsite::DeviceInfo device = SiteDevice(recorder);
    device.deviceType = lbx::CDeviceAbilityMgr::kAlarmStationDeviceType;
    const auto range = [](const char* name, std::pair<int, int> numbers) {
        return "<" + std::string(name) + "><first>" + std::to_string(numbers.first) + "</first><last>" +
               std::to_string(numbers.second) + "</last></" + name + ">";
    };
    device.capabilities["BasicCapability"] = "<BasicCapability>" + range("AlarmOutput", outputs) +
                                             range("ExtendedAlarmOutput", extended) + "</BasicCapability>";
    ASSERT_TRUE(Site().AddDevice(recorder.login, device));
    ASSERT_TRUE(ImportMarb(recorder.guid));
}

CPublicClientController* CameraEventPageFixture::Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

std::size_t CameraEventPageFixture::Writes()
{
    return Site().GetCalls("NVX_SetDeviceConfig").size();
}

QStringList CameraEventPageFixture::Events()
{
    return Dataloom::CInformationMgr().GetEventList();
}

QStringList CameraEventPageFixture::Notices()
{
    return ShownNotices();
}

QStringList CameraEventPageFixture::RowTexts(const CCheckTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.TopLevelItemCount(); ++row)
        texts << table.GetData(row, 0, Qt::DisplayRole).toString();
    return texts;
}

QStringList CameraEventPageFixture::CheckedRows(const CCheckTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.TopLevelItemCount(); ++row) {
        if (table.GetCheckState(row, 0))
            texts << table.GetData(row, 0, Qt::DisplayRole).toString();
    }
    return texts;
}

TriggerActionStruct CameraEventPageFixture::Linkage(const std::string& camera) const
{
    TriggerActionStruct action;
    Tree().FindCameraByID(CameraID(camera))->GetEvent(action, static_cast<Event::EventType>(m_layout.eventType));
    return action;
}

bool CameraEventPageFixture::Load(const std::string& camera)
{
    return Load(CameraID(camera));
}

bool CameraEventPageFixture::Load(unsigned int camera)
{
    const bool loaded = ShownPage().Load(camera);
    ShownPage().SetConfigable(loaded);
    return loaded;
}

void CameraEventPageFixture::DriveLiveVideo()
{
    simsite::ChannelMedia media;
    media.mainStream = {25, 352, 288, 512};
    media.subStream = {25, 176, 144, 128};
    media.connectDelayMs = 0;
    Site().Media().SetDefault(media);
    Livecore::RenderClock::SetDriven(true);
}

void CameraEventPageFixture::ScreenshotAsClient(const QString& name)
{
    if (qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOT_DIR"))
        return;
    const ClientLook look;
    (m_form.*m_layout.clientActions)->SetItemWidget(0, 1, m_form.*m_layout.sound);
    Corvane::FitEventFormToText(*m_pFrame);
    m_pFrame->resize(1600, 1000);
    if (Livecore::RenderClock::IsDriven())
        Livecore::RenderClock::Advance(400);  // a few frames under the shapes
    Screenshot(name, m_pFrame.get());
}

void CameraEventPageFixture::ClickSave()
{
    ShownPage().OnBtnSave();
    Deliver();
}

void CameraEventPageFixture::ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras,
                                               const std::vector<std::pair<const char*, bool>>& parts,
                                               std::vector<std::pair<std::string, bool>>* offered)
{
    CDialogScript::Push(
        {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [=](CorvaGUIToolkit::CBaseDialog& shown) {
             for (const QCheckBox* box : shown.findChildren<QCheckBox*>(QRegularExpression("^m_pCheckBox"))) {
                 if (offered && !box->isHidden())
                     offered->emplace_back(box->objectName().toStdString(), box->isChecked());
             }
             auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
             tree->expandAll();
             for (const auto& camera : cameras) {
                 tree->setCurrentIndex(Child(*tree->model(), camera.first, camera.second));
                 QTest::keyClick(tree, Qt::Key_Space);
             }
             for (const auto& [box, checked] : parts)
                 shown.findChild<QCheckBox*>(box)->setChecked(checked);
             QTest::mouseClick(static_cast<CEventParamCopy&>(shown).GetConfirmBtn(), Qt::LeftButton);
         }});
    ShownPage().OnCopyto();
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
}

}  // namespace corvane::test
