// The audio exception page over the shared grouped camera event cycle.

#include "ui/EventManagement/AudioEventConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtDebug>

#include "CorvaGUIToolkit/Slider.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "ui/EventManagement/AudioShowWidget.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace audio_page {

// Bytes of tagNVX_AUDIO_EXCEPTION the page edits.
constexpr std::size_t kSize = sizeof(tagNVX_AUDIO_EXCEPTION);
constexpr std::size_t kEnable = 4;
constexpr std::size_t kSensitivity = 10;
constexpr std::size_t kRise = 12;
constexpr std::size_t kThreshold = 13;
constexpr std::size_t kSchedule = 68;
constexpr std::size_t kScheduleBytes = 7 * 8 * 4;
constexpr std::size_t kHandleType = 292;
constexpr std::size_t kDropSensitivity = 888;
constexpr std::size_t kDrop = 889;
// What the copy item "Sensitivity" carries.
constexpr std::size_t kDetection = 8;
constexpr std::size_t kDetectionBytes = 60;
constexpr std::size_t kDropParameters = 888;
constexpr std::size_t kDropParameterBytes = 8;

constexpr std::uint32_t kConditionSize = 68;
constexpr int kChartWidth = 480;
constexpr int kChartHeight = 150;

std::uint32_t HandleType(const std::uint8_t* record)
{
    std::uint32_t value = 0;
    std::memcpy(&value, record + kHandleType, sizeof value);
    return value;
}

void SetHandleType(std::uint8_t* record, std::uint32_t value)
{
    std::memcpy(record + kHandleType, &value, sizeof value);
}

bool Shown(const std::uint8_t* record, std::size_t flag)
{
    return record[flag] != 0 && (HandleType(record) & CCameraEventConfigBase::kHandleEnable) != 0;
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Audio;
    // No container: the page's own handler decides what follows its three boxes.
    widgets.pScheduleLabel = form.m_plabelAudioSchedule;
    widgets.pSchedule = form.m_pcomboBox_AudioSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_Audio;
    widgets.pLinkCamera = form.m_pCmb_Audio_TriggerCamera;
    widgets.pSensitivityLabel = form.m_plabelAudioSen;
    widgets.pSensitivity = form.m_pHSliderAudioSen;
    widgets.pSound = form.m_pComboxAudioSound;
    widgets.pAlarmOut = form.m_pTableWidgetAudioAOut;
    widgets.pRecord = form.m_pTableWidgetAudioRecord;
    widgets.pOther = form.m_pTableWidgetAudioOther;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CAudioEventConfig::kEventCode;
    traits.iStackIndex = CAudioEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::AudioException;
    traits.iCopyEventType = CAudioEventConfig::kCopyEventType;
    return traits;
}

CGroupedCameraEventConfig::Layout PageLayout()
{
    CGroupedCameraEventConfig::Layout layout;
    layout.size = kSize;
    layout.enable = kEnable;
    layout.handleType = kHandleType;
    layout.sensitivity = kSensitivity;
    layout.schedule = kSchedule;
    layout.alarmOutMax = 296;
    layout.alarmOutCount = 300;
    layout.alarmOutList = 304;
    layout.recordMax = 624;
    layout.recordCount = 628;
    layout.recordList = 632;
    layout.ownedExtra = {{kRise, 2}, {kDropSensitivity, 2}};
    return layout;
}

tagNVX_CHANNEL_GROUP Condition(int channel, int group)
{
    tagNVX_CHANNEL_GROUP condition{};
    condition.dwSize = sizeof(tagNVX_CHANNEL_GROUP);
    condition.dwChannel = static_cast<std::uint32_t>(channel);
    condition.dwGroup = static_cast<std::uint32_t>(group);
    return condition;
}

// Shows the slider and its label with the range and value, or hides both.
void ShowRange(QLabel* label, CorvaGUIToolkit::CSlider* slider, const Featrix::AbilityRange& range, int value)
{
    label->setVisible(range.bPresent);
    slider->setVisible(range.bPresent);
    slider->SetToolTipVisible(range.bPresent);
    if (!range.bPresent)
        return;
    slider->setRange(range.iMin, range.iMax);
    slider->setValue(value);
}

}  // namespace audio_page
}  // namespace

void InputVolumeCallback(unsigned int /*type*/, void* buffer, unsigned int length, void* user)
{
    if (!user || !buffer)
        return;
    std::uint8_t bytes[4] = {};
    std::memcpy(bytes, buffer, std::min<unsigned int>(length, sizeof bytes));
    const auto value = static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                                  static_cast<std::uint32_t>(bytes[3]) << 24);
    emit static_cast<CAudioEventConfig*>(user)->SignalRecvAudioVolume(static_cast<int>(value));
}

CAudioEventConfig::CAudioEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CGroupedCameraEventConfig(form, parent, audio_page::PageWidgets(form), audio_page::PageTraits(),
                                audio_page::PageLayout()),
      m_pEventAbility(new Featrix::EventAbility(std::string()))
{
    connect(m_ui.m_pcheckBox_Audio, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioCheckStateChanged);
    connect(m_ui.m_pcheckBoxAudioAbn, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioAbnormaChanged);
    connect(m_ui.m_pHSliderAudioThr, &QSlider::valueChanged, this, &CAudioEventConfig::OnAudioThrChanged);
    connect(this, &CAudioEventConfig::SignalRecvAudioVolume, this, &CAudioEventConfig::OnSetChartValue);
    connect(m_ui.m_pcheckBoxAudioAbnDrop, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioDropChanged);
    CAudioEventConfig::SetConfigable(false);
}

// No callback may reach the page once it is gone: the stop waits for a running one.
CAudioEventConfig::~CAudioEventConfig()
{
    if (m_iVolumeHandle == -1)
        return;
    if (!NVX_StopRemoteConfig(m_iVolumeHandle))
        qDebug() << "Stop Input Volume faild, Error iD:" << NVX_GetLastError();
    m_iVolumeHandle = -1;
}

// The subscription opens after the show step, whatever its outcome.
bool CAudioEventConfig::Load(unsigned int id)
{
    if (!CGroupedCameraEventConfig::Load(id))
        return false;
    InitView();
    return true;
}

void CAudioEventConfig::Clear()
{
    CGroupedCameraEventConfig::Clear();
    m_ui.m_pcheckBoxAudioAbn->setChecked(false);
    m_ui.m_pcomboBox_AudioSchedule->clear();
    m_ui.m_pHSliderAudioThr->setValue(0);
    CloseVolume();
}

// ---------------------------------------------------------------- level subscription

int CAudioEventConfig::OpenVolume(int login, int channel)
{
    std::uint8_t condition[audio_page::kConditionSize] = {};
    std::memcpy(condition, &audio_page::kConditionSize, sizeof audio_page::kConditionSize);
    condition[4] = static_cast<std::uint8_t>(channel & 0xFF);
    return NVX_StartRemoteConfig(login, kVolumeCommand, condition, audio_page::kConditionSize, InputVolumeCallback,
                                 this);
}

bool CAudioEventConfig::InitView()
{
    m_iVolumeHandle = OpenVolume(m_iCurLoginID, m_iChannel);
    if (m_iVolumeHandle == -1) {
        qDebug() << "Start Input Volume faild, Error ID:" << NVX_GetLastError();
        return false;
    }
    m_ui.m_pWidgetAudioShow->SetWidgetSize(audio_page::kChartWidth, audio_page::kChartHeight);
    return true;
}

void CAudioEventConfig::CloseVolume()
{
    if (m_iVolumeHandle != -1)
        NVX_StopRemoteConfig(m_iVolumeHandle);
    m_iVolumeHandle = -1;
}

void CAudioEventConfig::OnSetChartValue(int iValue)
{
    m_ui.m_pWidgetAudioShow->InsertData(iValue);
}

// The line stands at the slider's share of the device's threshold maximum.
void CAudioEventConfig::OnAudioThrChanged(int iValue)
{
    const int maximum = m_pEventAbility->audioException.threshold.iMax;
    if (maximum <= 0)
        return;
    m_ui.m_pWidgetAudioShow->SetThreshold(static_cast<float>(iValue) / static_cast<float>(maximum));
}

// ---------------------------------------------------------------- enabled state

void CAudioEventConfig::UpdateEnabled(bool dropBoxEnabledToo)
{
    Ui::CEventManagement& form = m_ui;
    const bool allowed = HasPermission();
    const bool rise = form.m_pcheckBoxAudioAbn->isChecked();
    const bool drop = form.m_pcheckBoxAudioAbnDrop->isChecked();
    const bool any = form.m_pcheckBox_Audio->isChecked() || rise || drop;
    for (QObject* child : form.m_pFrameContainer_Audio->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != form.m_pcheckBoxAudioAbn && widget != form.m_pcheckBoxAudioAbnDrop)
            widget->setEnabled(m_bConfigable && any && allowed);
    }
    form.m_pComboxAudioSound->setEnabled(true);
    const bool riseWidgets = allowed && m_bConfigable && rise;
    for (QWidget* widget : {static_cast<QWidget*>(form.m_plabelAudioSen), static_cast<QWidget*>(form.m_pHSliderAudioSen),
                            static_cast<QWidget*>(form.m_plabelAudioThr),
                            static_cast<QWidget*>(form.m_pHSliderAudioThr)})
        widget->setEnabled(riseWidgets);
    const bool dropWidgets = drop && (!dropBoxEnabledToo || form.m_pcheckBoxAudioAbnDrop->isEnabled());
    form.m_plabelDropSen->setEnabled(dropWidgets);
    form.m_pHSliderAudioSenDrop->setEnabled(dropWidgets);
}

void CAudioEventConfig::OnAudioCheckStateChanged()
{
    UpdateEnabled(false);
}

void CAudioEventConfig::OnAudioAbnormaChanged()
{
    UpdateEnabled(false);
}

void CAudioEventConfig::OnAudioDropChanged(int /*iState*/)
{
    UpdateEnabled(true);
}

void CAudioEventConfig::SetConfigable(bool configable)
{
    Ui::CEventManagement& form = m_ui;
    m_bConfigable = configable;
    for (QWidget* widget : {static_cast<QWidget*>(form.m_pcheckBox_Audio), static_cast<QWidget*>(form.m_pcheckBoxAudioAbn),
                            static_cast<QWidget*>(form.m_pcheckBoxAudioAbnDrop),
                            static_cast<QWidget*>(form.m_plabelDropSen),
                            static_cast<QWidget*>(form.m_pHSliderAudioSenDrop)})
        widget->setEnabled(configable);
    OnAudioCheckStateChanged();
    OnAudioAbnormaChanged();
    OnAudioDropChanged(form.m_pcheckBoxAudioAbnDrop->checkState());
    m_bConfigable = true;
}

// ---------------------------------------------------------------- records

bool CAudioEventConfig::ReadGroup(int login, int channel, int group, std::uint8_t* record)
{
    tagNVX_CHANNEL_GROUP condition = audio_page::Condition(channel, group);
    tagNVX_AUDIO_EXCEPTION audio;
    std::memcpy(&audio, record, sizeof audio);
    const bool read = m_pStreamCfg->GetAudioDetection(login, &condition, &audio, 1) == 0;
    std::memcpy(record, &audio, sizeof audio);
    return read;
}

bool CAudioEventConfig::WriteGroup(int login, int channel, int group, std::uint8_t* record)
{
    tagNVX_CHANNEL_GROUP condition = audio_page::Condition(channel, group);
    tagNVX_AUDIO_EXCEPTION audio;
    std::memcpy(&audio, record, sizeof audio);
    return m_pStreamCfg->SetAudioDetection(login, &condition, &audio, 1) == 0;
}

// Worker. After every write succeeded a subscription that failed to open at
// the load gets another chance; the wait dialog holds the GUI thread meanwhile.
bool CAudioEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (!CGroupedCameraEventConfig::SaveDVRRemoteParameters(target))
        return false;
    if (m_iVolumeHandle == -1)
        m_iVolumeHandle = OpenVolume(target.iLoginID, target.iChannel);
    return true;
}

// Worker: group 0 of the target with the chosen parts of this page's record.
bool CAudioEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    using namespace audio_page;
    std::vector<std::uint8_t> block(kSize, 0);
    if (!ReadGroup(target.iLoginID, target.iChannel, 0, block.data()))
        return false;
    const std::uint8_t* source = CurrentRecord();
    if (m_struCopyItems.bEnable) {
        block[kEnable] = source[kEnable];
        block[kRise] = source[kRise];
        if (block[kEnable] != 0 || block[kRise] != 0)
            SetHandleType(block.data(), HandleType(block.data()) | kHandleEnable);
    }
    if (m_struCopyItems.bSchedule)
        std::memcpy(block.data() + kSchedule, source + kSchedule, kScheduleBytes);
    if (m_struCopyItems.bSensitivity) {
        std::memcpy(block.data() + kDetection, source + kDetection, kDetectionBytes);
        std::memcpy(block.data() + kDropParameters, source + kDropParameters, kDropParameterBytes);
    }
    return WriteGroup(target.iLoginID, target.iChannel, 0, block.data());
}

// ---------------------------------------------------------------- capabilities

void CAudioEventConfig::QueryCapabilities()
{
    m_pEventAbility.reset(new Featrix::EventAbility(std::string()));
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::EventAbility::GetEventAbility(*m_pEventAbility, word, m_iCurLoginID, m_iChannel);
}

bool CAudioEventConfig::IsEventSupported() const
{
    return m_pEventAbility->audioException.bSupport;
}

bool CAudioEventConfig::SensitivityRange(int& minimum, int& maximum) const
{
    const Featrix::AbilityRange& range = m_pEventAbility->audioException.sensitivity;
    minimum = range.iMin;
    maximum = range.iMax;
    return range.bPresent;
}

int CAudioEventConfig::SegmentsPerDay() const
{
    return m_pEventAbility->audioException.iMaxSegmentsPerDay;
}

// The page has no record-linkage flag: its channel-record table always shows.
bool CAudioEventConfig::HasRecordLinkage() const
{
    return true;
}

QString CAudioEventConfig::ConfigTitle() const
{
    return tr("Audio Exception Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CAudioEventConfig::ShowPageFields()
{
    using namespace audio_page;
    Ui::CEventManagement& form = m_ui;
    const std::uint8_t* record = CurrentRecord();
    const Featrix::AudioExceptionCapability& ability = m_pEventAbility->audioException;
    form.m_pcheckBoxAudioAbn->setChecked(Shown(record, kRise));
    ShowRange(form.m_plabelAudioThr, form.m_pHSliderAudioThr, ability.threshold, record[kThreshold]);
    ShowRange(form.m_plabelDropSen, form.m_pHSliderAudioSenDrop, ability.steepDropSensitivity,
              record[kDropSensitivity]);
    form.m_pcheckBoxAudioAbnDrop->setVisible(ability.bSteepDrop);
    if (ability.bSteepDrop) {
        const bool drop = record[kDrop] != 0;
        form.m_pcheckBoxAudioAbnDrop->setChecked(drop);
        form.m_plabelDropSen->setEnabled(drop);
        form.m_pHSliderAudioSenDrop->setEnabled(drop);
    }
    form.m_pWidgetAudioShow->Clear();
}

// The steep-rise byte follows its box as the enable byte follows the Enable
// box: unchecking writes 0 only over a rise that showed as on.
void CAudioEventConfig::ReadPageFields()
{
    using namespace audio_page;
    Ui::CEventManagement& form = m_ui;
    std::uint8_t* record = CurrentRecord();
    if (form.m_pcheckBoxAudioAbn->isChecked()) {
        record[kRise] = 1;
        SetHandleType(record, HandleType(record) | kHandleEnable);
    } else if (Shown(record, kRise)) {
        record[kRise] = 0;
    }
    const Featrix::AudioExceptionCapability& ability = m_pEventAbility->audioException;
    if (ability.threshold.bPresent)
        record[kThreshold] = static_cast<std::uint8_t>(form.m_pHSliderAudioThr->value());
    if (ability.steepDropSensitivity.bPresent) {
        record[kDrop] = form.m_pcheckBoxAudioAbnDrop->isChecked() ? 1 : 0;
        record[kDropSensitivity] = static_cast<std::uint8_t>(form.m_pHSliderAudioSenDrop->value());
    }
}
