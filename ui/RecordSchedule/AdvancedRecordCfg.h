#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Featrix/PlaybackCapability.h"
#include "ui/RecordSchedule/RecordAdvanceParam.h"

class QLabel;
class QWidget;

namespace CorvaGUIToolkit {
class CComboBox;
class CLineEdit;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// What the advanced record dialog offers beyond the capabilities.
struct ParamShowOption
{
    bool bIsStornix = false;
    bool bSupportRedundancy = true;
    bool bEnableStreamType = false;
};

// "Advanced Settings" of a camera's recording: pre- and post-record time,
// duration, redundancy, audio and record stream type, narrowed by the device's
// capabilities. Device mode for recording on the camera's device, server mode
// for a storage server's channel. Every list entry carries its device code,
// and entries are selected and read by that code. The caller writes
// m_recordParam before ShowAdvancedInfo and reads it after an accepted exec().
class CAdvancedRecordCfg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CAdvancedRecordCfg(QWidget* parent, bool serverMode);

    void SetChannelInputAbility(Featrix::ChannelInputAbility& ability);
    void SetChannelInputAbilityCVR(Featrix::ChannelInputAbility& ability);
    void SetRecordAbility(Featrix::RecordAbility& ability);
    void ShowAdvancedInfo(const ParamShowOption& option);
    void RemoveNoLimit();
    void SetRecordLockTime(int& minimum, int& maximum);
    void InitMainSubStreamType();
    void InitStreamType();

    RecordAdvanceParam m_recordParam;

protected slots:
    void SlotSettings();

private:
    void ShowRow(QWidget* label, QWidget* editor, bool visible);

    Featrix::ChannelInputAbility m_channelInputAbility{std::string()};
    Featrix::ChannelInputAbility m_channelInputAbilityCVR{std::string()};
    Featrix::RecordAbility m_recordAbility{std::string()};

    QLabel* label = nullptr;
    CorvaGUIToolkit::CComboBox* m_pcomboBox_PreRecord = nullptr;
    QLabel* label_2 = nullptr;
    CorvaGUIToolkit::CComboBox* m_pcomboBox_PostRecord = nullptr;
    QLabel* m_pLabelDuration = nullptr;
    CorvaGUIToolkit::CLineEdit* m_plineEdit_Duration = nullptr;
    QLabel* m_pLabelDay = nullptr;
    QLabel* m_pLabelRedundant = nullptr;
    CorvaGUIToolkit::CComboBox* m_pcomboBox_Redundant = nullptr;
    QLabel* m_pLabelAudioRecord = nullptr;
    CorvaGUIToolkit::CComboBox* m_pcomboBox_AudioRecord = nullptr;
    QLabel* m_pLabelRecordType = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboxRecordType = nullptr;
};

}  // namespace Corvane
