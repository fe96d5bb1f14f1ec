// The client-action rows of the nineteen camera pages and their alarm-sound
// choices: the camera-event tab fills them once for all pages, the pages read
// and write the check states and the chosen sound.

#include <array>
#include <vector>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/AfterWait.h"
#include "ui/EventManagement/CameraEvent.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui_EventManagement.h"

namespace Corvane {

namespace camera_actions {
namespace {

// The system's own alarm sounds a camera page starts with.
constexpr int kMotionSound = 1;
constexpr int kExceptionSound = 2;

constexpr int kEMapRow = 3;
constexpr int kRowsWithoutMonitor = 4;

struct ClientActionTable
{
    CCheckTableWidgetEx* table;
    QComboBox* sound;
    int defaultSound;
};

// In the order the tab visits them.
std::array<ClientActionTable, CameraEventTypeCount> ClientActionTables(Ui::CEventManagement& f)
{
    return {{
        {f.m_pTableWidget_Motion_Other, f.m_pComboxMotionSound, kMotionSound},
        {f.m_pTableWidget_Pir_Other, f.m_pComboxPirSound, kMotionSound},
        {f.m_pTableWidget_Cover_Other, f.m_pComboxTamperSound, kExceptionSound},
        {f.m_pTableWidget_VILost_Other, f.m_pComboxVLostSound, kExceptionSound},
        {f.m_pTableWidgetAudioOther, f.m_pComboxAudioSound, kExceptionSound},
        {f.m_pTableWidgetDefocusOther, f.m_pComboxDefoucsSound, kExceptionSound},
        {f.m_pTableWidget_TPlane_Other, f.m_pComboxTPlaneSound, kMotionSound},
        {f.m_pTableWidget_Intrusion_Other, f.m_pComboxIntrsionSound, kMotionSound},
        {f.m_pTableWidgetFaceOther, f.m_pComboxFaceSound, kMotionSound},
        {f.m_pTableWidgetSceneOther, f.m_pComboxSceneSound, kExceptionSound},
        {f.m_pTableWidget_VCAD_Other, f.m_pComboxVCADSound, kMotionSound},
        {f.m_pTableWidget_Entrance_Other, f.m_pComboxEntranceSound, kMotionSound},
        {f.m_pTableWidget_Exiting_Other, f.m_pComboxExitingSound, kMotionSound},
        {f.m_pTableWidget_Loitering_Other, f.m_pComboxLoiteringSound, kMotionSound},
        {f.m_pTableWidget_Rapid_Other, f.m_pComboxRapidSound, kMotionSound},
        {f.m_pTableWidget_Group_Other, f.m_pComboxGroupSound, kMotionSound},
        {f.m_pTableWidget_Parking_Other, f.m_pComboxParkingSound, kMotionSound},
        {f.m_pTableWidget_Baggage_Other, f.m_pComboxBaggageSound, kMotionSound},
        {f.m_pTableWidget_UnBaggage_Other, f.m_pComboxUnBagSound, kMotionSound},
    }};
}

}  // namespace
}  // namespace camera_actions

void CCameraEvent::AddClientActionRows()
{
    const auto tables = camera_actions::ClientActionTables(m_ui);
    const QString rows[camera_actions::kRowsWithoutMonitor] = {tr("Audio Warning"), tr("Email Linkage"),
                                                               tr("Alarm AutoPreview"), tr("EMap Alarm")};
    for (int row = 0; row < camera_actions::kRowsWithoutMonitor; ++row) {
        for (const camera_actions::ClientActionTable& entry : tables) {
            const int added = entry.table->AddBottomLevelItem();
            entry.table->SetText(added, 0, rows[row]);
            entry.table->SetCheckState(added, 0, false);
        }
        if (row == 0) {
            for (const camera_actions::ClientActionTable& entry : tables)
                PlaceSoundChoice(*entry.table, *entry.sound);
        }
    }
}

void CCameraEvent::SetElecMapConfigItem()
{
    const bool eMap = HasEMapPlugin();
    for (const camera_actions::ClientActionTable& entry : camera_actions::ClientActionTables(m_ui))
        ShowEMapRow(*entry.table, camera_actions::kEMapRow, eMap);
}

void CCameraEvent::SetTvWallConfigItem()
{
    SetElecMapConfigItem();
    if (!SupportsMonitorWarning())
        return;
    for (const camera_actions::ClientActionTable& entry : camera_actions::ClientActionTables(m_ui))
        AddMonitorRow(*entry.table, camera_actions::kRowsWithoutMonitor, tr("Warning on Monitor"));
}

void CCameraEvent::OnAlarmSoundChanged()
{
    // A page working behind its wait dialog keeps its sound box until it is done.
    m_pAfterWait->Post(DeferredAlarmSounds, [this] {
        const auto tables = camera_actions::ClientActionTables(m_ui);
        for (const camera_actions::ClientActionTable& entry : tables)
            entry.sound->clear();
        corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
        if (!config)
            return;
        for (const camera_actions::ClientActionTable& entry : tables) {
            entry.sound->addItem(entry.defaultSound == camera_actions::kMotionSound
                                     ? tr("Motion Sound")
                                     : tr("Audio | Video Exception Sound"),
                                 entry.defaultSound);
        }
        std::vector<corvane::SelfAlarmSound> sounds;
        config->GetAllAlarmSound(sounds);
        for (const corvane::SelfAlarmSound& sound : sounds) {
            const QString name = CorvaGUIToolkit::ConvertToUnicode(sound.Name);
            for (const camera_actions::ClientActionTable& entry : tables)
                entry.sound->addItem(name, static_cast<unsigned int>(sound.ID));
        }
        for (CBaseEventConfig* page : m_mapEventConfig)
            page->UpdateAlarmSound();
    });
}

}  // namespace Corvane
