#include "ui/RecordSchedule/AdvancedRecordCfg.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"

namespace Corvane {

namespace {

// An entry of a list: its device code, its text and the capability's option string.
struct CodeEntry
{
    int code;
    const char* text;
    const char* option;
};

const CodeEntry kPreRecord[] = {
    {0, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "No PreRecord"), "0-disable"},
    {1, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "5s"), "1-5s"},
    {2, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "10s"), "2-10s"},
    {3, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "15s"), "3-15s"},
    {4, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "20s"), "4-20s"},
    {5, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "25s"), "5-25s"},
    {6, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "30s"), "6-30s"},
    {7, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "No Limit"), "7-0xffffffff"},
};
const CodeEntry kPostRecord[] = {
    {0, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "5s"), "0-5s"},
    {1, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "10s"), "1-10s"},
    {2, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "30s"), "2-30s"},
    {3, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "1m"), "3-1min"},
    {4, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "2m"), "4-2min"},
    {5, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "5m"), "5-5min"},
    {6, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "10m"), "6-10min"},
};
const CodeEntry kStreamTypes[] = {
    {0, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Main Stream"), "0-mainstream"},
    {1, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Sub Stream"), "1-substream"},
    {2, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Main_Sub Stream"), "2-main_and_sub"},
    {3, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Third Stream"), "3-stream3"},
    {4, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Virtual Stream"), "4-stream4"},
    {5, QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Fifth Stream"), "5-stream5"},
};
constexpr int kDefaultLockMax = 60;

QString AdvancedText(const char* text)
{
    return QCoreApplication::translate("AdvancedRecordCfgClass", text);
}

void AddEntry(QComboBox* combo, const CodeEntry& entry)
{
    combo->addItem(AdvancedText(entry.text), entry.code);
}

template <std::size_t N>
void FillAll(QComboBox* combo, const CodeEntry (&table)[N], std::size_t count = N)
{
    combo->clear();
    for (std::size_t i = 0; i < count && i < N; ++i)
        AddEntry(combo, table[i]);
}

// The table's entries of the capability's option strings, in the capability's order.
template <std::size_t N>
void FillFromOptions(QComboBox* combo, const CodeEntry (&table)[N], const std::vector<std::string>& options)
{
    combo->clear();
    for (const std::string& option : options) {
        const auto* entry = std::find_if(std::begin(table), std::end(table),
                                         [&option](const CodeEntry& e) { return option == e.option; });
        if (entry != std::end(table))
            AddEntry(combo, *entry);
    }
}

bool Lists(const std::vector<std::string>& options, const char* option)
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

void SelectCode(QComboBox* combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

int CurrentCode(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QLabel* RowLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(AdvancedText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

CorvaGUIToolkit::CComboBox* RowCombo(QWidget* parent, const char* name)
{
    auto* combo = new CorvaGUIToolkit::CComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

void FillNoYes(QComboBox* combo)
{
    combo->addItem(AdvancedText(QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "No")), 0);
    combo->addItem(AdvancedText(QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Yes")), 1);
}

}  // namespace

CAdvancedRecordCfg::CAdvancedRecordCfg(QWidget* parent, bool serverMode) : CBaseDialogWithBottom(parent)
{
    QWidget* form = GetSetUpUiWidget();
    auto* grid = new QGridLayout(form);
    label = RowLabel(form, "label", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Pre Record:"));
    m_pcomboBox_PreRecord = RowCombo(form, "m_pcomboBox_PreRecord");
    label_2 = RowLabel(form, "label_2", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Post Record:"));
    m_pcomboBox_PostRecord = RowCombo(form, "m_pcomboBox_PostRecord");
    m_pLabelDuration = RowLabel(form, "m_pLabelDuration", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Duration:"));
    m_plineEdit_Duration = new CorvaGUIToolkit::CLineEdit(form);
    m_plineEdit_Duration->setObjectName(QStringLiteral("m_plineEdit_Duration"));
    m_pLabelDay = RowLabel(form, "m_pLabelDay", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Day"));
    m_pLabelRedundant = RowLabel(form, "m_pLabelRedundant", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Redundant:"));
    m_pcomboBox_Redundant = RowCombo(form, "m_pcomboBox_Redundant");
    m_pLabelAudioRecord =
        RowLabel(form, "m_pLabelAudioRecord", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Audio Record:"));
    m_pcomboBox_AudioRecord = RowCombo(form, "m_pcomboBox_AudioRecord");
    m_pLabelRecordType =
        RowLabel(form, "m_pLabelRecordType", QT_TRANSLATE_NOOP("AdvancedRecordCfgClass", "Stream Type:"));
    m_pComboxRecordType = RowCombo(form, "m_pComboxRecordType");

    auto* duration = new QHBoxLayout;
    duration->addWidget(m_plineEdit_Duration);
    duration->addWidget(m_pLabelDay);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_pcomboBox_PreRecord, 0, 1);
    grid->addWidget(label_2, 1, 0);
    grid->addWidget(m_pcomboBox_PostRecord, 1, 1);
    grid->addWidget(m_pLabelDuration, 2, 0);
    grid->addLayout(duration, 2, 1);
    grid->addWidget(m_pLabelRedundant, 3, 0);
    grid->addWidget(m_pcomboBox_Redundant, 3, 1);
    grid->addWidget(m_pLabelAudioRecord, 4, 0);
    grid->addWidget(m_pcomboBox_AudioRecord, 4, 1);
    grid->addWidget(m_pLabelRecordType, 5, 0);
    grid->addWidget(m_pComboxRecordType, 5, 1);

    SetCloseBtnVisible(true);
    SetTitle(tr("Advanced Settings"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked(bool)), this, SLOT(SlotSettings()));
    FillAll(m_pcomboBox_PreRecord, kPreRecord);
    FillAll(m_pcomboBox_PostRecord, kPostRecord);
    FillAll(m_pComboxRecordType, kStreamTypes, 2);
    if (serverMode) {
        ShowRow(m_pLabelRedundant, m_pcomboBox_Redundant, false);
        ShowRow(m_pLabelAudioRecord, m_pcomboBox_AudioRecord, false);
        ShowRow(m_pLabelDuration, m_plineEdit_Duration, false);
        m_pLabelDay->hide();
        setFixedSize(390, 200);
    } else {
        FillNoYes(m_pcomboBox_Redundant);
        FillNoYes(m_pcomboBox_AudioRecord);
        setFixedSize(390, 320);
    }
}

void CAdvancedRecordCfg::ShowRow(QWidget* rowLabel, QWidget* editor, bool visible)
{
    rowLabel->setVisible(visible);
    editor->setVisible(visible);
}

void CAdvancedRecordCfg::SetChannelInputAbility(Featrix::ChannelInputAbility& ability)
{
    m_channelInputAbility = ability;
    InitMainSubStreamType();
}

void CAdvancedRecordCfg::SetChannelInputAbilityCVR(Featrix::ChannelInputAbility& ability)
{
    m_channelInputAbilityCVR = ability;
    InitStreamType();
}

void CAdvancedRecordCfg::SetRecordAbility(Featrix::RecordAbility& ability)
{
    m_recordAbility = ability;
}

// At most one stream type beyond main and sub: the first the device lists,
// in this order of preference.
void CAdvancedRecordCfg::InitMainSubStreamType()
{
    for (int code = 2; code <= 5; ++code) {
        if (Lists(m_channelInputAbility.vecStreamTypes, kStreamTypes[code].option)) {
            AddEntry(m_pComboxRecordType, kStreamTypes[code]);
            return;
        }
    }
}

void CAdvancedRecordCfg::InitStreamType()
{
    ShowRow(label, m_pcomboBox_PreRecord, false);
    ShowRow(label_2, m_pcomboBox_PostRecord, false);
    const Featrix::ChannelInputAbility& ability = m_channelInputAbilityCVR;
    if (ability.vecStreamTypes.empty()) {
        ShowRow(m_pLabelRecordType, m_pComboxRecordType, true);
        m_pLabelRecordType->setEnabled(ability.bStreamType);
        m_pComboxRecordType->setEnabled(ability.bStreamType);
        return;
    }
    ShowRow(m_pLabelRecordType, m_pComboxRecordType, true);
    m_pComboxRecordType->clear();
    for (int code = 0; code <= 2; ++code) {
        if (Lists(ability.vecStreamTypes, kStreamTypes[code].option))
            AddEntry(m_pComboxRecordType, kStreamTypes[code]);
    }
}

void CAdvancedRecordCfg::RemoveNoLimit()
{
    FillAll(m_pcomboBox_PreRecord, kPreRecord, std::size(kPreRecord) - 1);
}

void CAdvancedRecordCfg::SetRecordLockTime(int& minimum, int& maximum)
{
    const bool fromDevice = m_recordAbility.bValid && m_recordAbility.bLockDuration;
    minimum = fromDevice ? m_recordAbility.iLockDurationMin : 0;
    maximum = fromDevice ? m_recordAbility.iLockDurationMax : kDefaultLockMax;
    m_plineEdit_Duration->setValidator(new CorvaGUIToolkit::CIntValidator(minimum, maximum, m_plineEdit_Duration));
    m_plineEdit_Duration->setToolTip(tr("Duration ranges from %1 to %2.").arg(minimum).arg(maximum));
}

void CAdvancedRecordCfg::ShowAdvancedInfo(const ParamShowOption& option)
{
    if (option.bIsStornix) {
        RemoveNoLimit();
        ShowRow(m_pLabelAudioRecord, m_pcomboBox_AudioRecord, false);
    }
    if (!option.bSupportRedundancy)
        ShowRow(m_pLabelRedundant, m_pcomboBox_Redundant, false);
    const Featrix::ChannelInputAbility& ability = m_channelInputAbility;
    if (ability.bValid && ability.bRecordBlock) {
        if (ability.bPreRecordTime)
            FillFromOptions(m_pcomboBox_PreRecord, kPreRecord, ability.vecPreRecordTimes);
        else
            ShowRow(label, m_pcomboBox_PreRecord, false);
        if (ability.bPostRecordTime)
            FillFromOptions(m_pcomboBox_PostRecord, kPostRecord, ability.vecPostRecordTimes);
        else
            ShowRow(label_2, m_pcomboBox_PostRecord, false);
        if (!ability.bRedundancy)
            ShowRow(m_pLabelRedundant, m_pcomboBox_Redundant, false);
        if (!ability.bAudioRecord)
            ShowRow(m_pLabelAudioRecord, m_pcomboBox_AudioRecord, false);
    }
    SelectCode(m_pcomboBox_PreRecord, m_recordParam.iPreRecordTime);
    SelectCode(m_pcomboBox_PostRecord, m_recordParam.iPostRecordTime);
    int minimum = 0;
    int maximum = 0;
    SetRecordLockTime(minimum, maximum);
    if (m_recordParam.iRecordDuration < minimum || m_recordParam.iRecordDuration > maximum)
        m_recordParam.iRecordDuration = maximum;
    m_plineEdit_Duration->setText(QString::number(m_recordParam.iRecordDuration));
    SelectCode(m_pcomboBox_Redundant, m_recordParam.bRedundancy ? 1 : 0);
    SelectCode(m_pcomboBox_AudioRecord, m_recordParam.bAudioRecord ? 1 : 0);
    SelectCode(m_pComboxRecordType, m_recordParam.iStreamType);
    m_pLabelRecordType->setEnabled(option.bEnableStreamType);
    m_pComboxRecordType->setEnabled(option.bEnableStreamType);
}

void CAdvancedRecordCfg::SlotSettings()
{
    m_recordParam.iPreRecordTime = CurrentCode(m_pcomboBox_PreRecord);
    m_recordParam.iPostRecordTime = CurrentCode(m_pcomboBox_PostRecord);
    m_recordParam.iStreamType = CurrentCode(m_pComboxRecordType);
    bool ok = false;
    const uint duration = m_plineEdit_Duration->text().trimmed().toUInt(&ok);
    m_recordParam.iRecordDuration = ok ? static_cast<int>(duration) : 0;
    m_recordParam.bRedundancy = CurrentCode(m_pcomboBox_Redundant) != 0;
    m_recordParam.bAudioRecord = CurrentCode(m_pcomboBox_AudioRecord) != 0;
    accept();
}

}  // namespace Corvane
