#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/RankButton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {

namespace {

constexpr char kContext[] = "AdvancedSnapshotCfgClass";

// The device's answer to the picture-resolution query: at most 12 lists of
// at most 256 nodes; only lists of type 1 name capture resolutions.
constexpr std::size_t kReplySize = 160232;
constexpr std::size_t kListsOffset = 8;
constexpr std::size_t kListSize = 13352;
constexpr std::size_t kNodesOffset = 40;
constexpr std::size_t kNodeSize = 52;
constexpr std::size_t kNodeNameSize = 32;
constexpr int kMaxLists = 12;
constexpr int kMaxNodes = 256;
constexpr std::int32_t kResolutionList = 1;

QString Text(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

std::int32_t WordAt(const std::uint8_t* bytes)
{
    std::int32_t word = 0;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(Text(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void Select(QComboBox* combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

// The entry's code; a stored code that no entry carries is kept as it was.
int CurrentCode(const QComboBox* combo, int stored)
{
    return combo->currentIndex() < 0 ? stored : combo->currentData().toInt();
}

int TypedNumber(const QLineEdit* edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : 0;
}

void ShowRangeTip(QLineEdit* edit, const char* text, int minimum, int maximum)
{
    edit->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, edit->height())),
                                        Text(text).arg(minimum).arg(maximum), edit);
}

}  // namespace

CAdvancedSnapshotCfg::CAdvancedSnapshotCfg(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    BuildForm();
    SetCloseBtnVisible(true);
    SetTitle(tr("Advanced Settings"));
    setFixedSize(380, 450);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked(bool)), this, SLOT(SlotSettings()));
    connect(m_continuous.check, &QCheckBox::stateChanged, this, &CAdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(m_event.check, &QCheckBox::stateChanged, this, &CAdvancedSnapshotCfg::OnEventStateChanged);
}

void CAdvancedSnapshotCfg::BuildForm()
{
    QWidget* form = GetSetUpUiWidget();
    auto* grid = new QGridLayout(form);
    struct Names
    {
        const char *check, *checkText, *heading, *headingText, *resolutionLabel, *resolution, *qualityLabel, *quality,
            *listLabel, *list, *editLabel, *edit, *unit;
    };
    const Names continuous{"m_pCheckBoxContinuous",
                           QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Continuous"),
                           "m_plabelContinuous",
                           QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Continuous:"),
                           "label",
                           "m_pTimeResolutionCmb",
                           "label_2",
                           "m_pTimeQualityRank",
                           "m_plabel_Interval_Combo",
                           "m_pTimeIntervalCmb",
                           "m_plabel_Interval_Editline",
                           "m_plineEditInterval_Continuous",
                           "m_label_Continuous_ms"};
    const Names event{"m_pCheckBoxEvent",
                      QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Event"),
                      "m_plabelEvent",
                      QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Event:"),
                      "label_4",
                      "m_pEventResolutionCmb",
                      "label_5",
                      "m_pEventQualityRank",
                      "m_plabel_EventInterval_Combo",
                      "m_pEventIntervalCmb",
                      "m_plabel_EventInterval_Lineedit",
                      "m_plineEditInterval_Event",
                      "m_plabel_Event_ms"};
    int row = 0;
    for (auto [kind, names] : {std::pair<Kind*, const Names*>{&m_continuous, &continuous}, {&m_event, &event}}) {
        kind->check = Named(new CorvaGUIToolkit::CCheckBox(form), names->check);
        kind->check->setText(Text(names->checkText));
        kind->heading = NewLabel(form, names->heading, names->headingText);
        kind->resolutionLabel =
            NewLabel(form, names->resolutionLabel, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Resolution:"));
        kind->resolution = Named(new CorvaGUIToolkit::CComboBox(form), names->resolution);
        auto* qualityLabel =
            NewLabel(form, names->qualityLabel, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Quality:"));
        kind->quality = Named(new CorvaGUIToolkit::CRankButton(form), names->quality);
        kind->listLabel = NewLabel(form, names->listLabel, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Interval:"));
        kind->intervals = Named(new CorvaGUIToolkit::CComboBox(form), names->list);
        kind->editLabel = NewLabel(form, names->editLabel, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Interval:"));
        kind->interval = Named(new CorvaGUIToolkit::CLineEdit(form), names->edit);
        kind->unit = Named(new QLabel(form), names->unit);
        grid->addWidget(kind->check, row, 0, 1, 3);
        grid->addWidget(kind->heading, row++, 0, 1, 3);
        grid->addWidget(kind->resolutionLabel, row, 0);
        grid->addWidget(kind->resolution, row++, 1, 1, 2);
        grid->addWidget(qualityLabel, row, 0);
        grid->addWidget(kind->quality, row++, 1, 1, 2, Qt::AlignLeft);
        grid->addWidget(kind->listLabel, row, 0);
        grid->addWidget(kind->intervals, row++, 1, 1, 2);
        grid->addWidget(kind->editLabel, row, 0);
        grid->addWidget(kind->interval, row, 1);
        grid->addWidget(kind->unit, row++, 2);
    }
    m_plabelCount = NewLabel(form, "m_plabelCount", QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Count:"));
    m_plineEditCount = Named(new CorvaGUIToolkit::CLineEdit(form), "m_plineEditCount");
    grid->addWidget(m_plabelCount, row, 0);
    grid->addWidget(m_plineEditCount, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

void CAdvancedSnapshotCfg::SetSnapshotParam(int iUserID, int iChannel, const CaptureAdvanceParam& param,
                                            bool bEnableContinuous, bool bShowResolution)
{
    m_iUserID = iUserID;
    m_iChannel = iChannel;
    m_param = param;
    m_bEnableContinuous = bEnableContinuous;
    m_bShowResolution = bShowResolution;
    InitUiParam();
}

void CAdvancedSnapshotCfg::GetSnapshotParam(CaptureAdvanceParam& param) const
{
    param = m_param;
}

int CAdvancedSnapshotCfg::ConvertSDKValueToTime(int code, QString& unit) const
{
    struct Interval
    {
        int number;
        const char* unit;
        bool blank;
    };
    static const Interval kIntervals[] = {
        {1, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "s"), false},
        {2, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "s"), false},
        {3, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "s"), false},
        {4, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "s"), false},
        {5, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "s"), false},
        {10, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "min"), true},
        {30, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "min"), true},
        {1, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "hour"), false},
        {12, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "hour"), false},
        {24, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "hour"), false},
    };
    if (code < 1 || code > static_cast<int>(std::size(kIntervals))) {
        unit.clear();
        return code;
    }
    const Interval& interval = kIntervals[code - 1];
    unit = (interval.blank ? QStringLiteral(" ") : QString()) + Text(interval.unit);
    return interval.number;
}

int CAdvancedSnapshotCfg::SdkQualityToRankValue(int quality)
{
    return quality == 1 ? 2 : quality == 2 ? 1 : 3;
}

int CAdvancedSnapshotCfg::RankValueToSdkQuality(int rank)
{
    return rank == 1 ? 2 : rank == 2 ? 1 : 0;
}

void CAdvancedSnapshotCfg::InitUiParam()
{
    for (Kind* kind : {&m_continuous, &m_event}) {
        for (QWidget* widget : {static_cast<QWidget*>(kind->editLabel), static_cast<QWidget*>(kind->interval),
                                static_cast<QWidget*>(kind->unit)})
            widget->hide();
    }
    if (!m_bEnableContinuous) {
        for (QWidget* widget : {static_cast<QWidget*>(m_continuous.resolution),
                                static_cast<QWidget*>(m_continuous.quality),
                                static_cast<QWidget*>(m_continuous.intervals)})
            widget->setEnabled(false);
    }
    const Featrix::JpegCaptureAbility& ability = m_jpegCaptureAbility;
    const auto offersOff = [&ability](const Featrix::CaptureInterval& interval) {
        return ability.bValid && std::find(interval.vecCodes.begin(), interval.vecCodes.end(), 0) != interval.vecCodes.end();
    };
    m_continuous.switchable = offersOff(ability.continuousInterval);
    m_event.switchable = offersOff(ability.eventInterval);
    for (Kind* kind : {&m_continuous, &m_event}) {
        kind->check->setVisible(kind->switchable);
        kind->heading->setVisible(!kind->switchable);
    }
    const bool count = ability.bValid && ability.bCount;
    if (ability.bValid) {
        InitInterval(m_continuous, ability.continuousInterval);
        InitInterval(m_event, ability.eventInterval);
    }
    m_plabelCount->setVisible(count);
    m_plineEditCount->setVisible(count);
    if (count) {
        m_countMin = ability.iCountMin;
        m_countMax = ability.iCountMax;
        m_plineEditCount->setValidator(new CorvaGUIToolkit::CIntValidator(0, m_countMax, m_plineEditCount));
        m_plineEditCount->setToolTip(Text(QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Count ranges from %1 to %2."))
                                         .arg(m_countMin)
                                         .arg(m_countMax));
    }
    FillResolutions();
    ShowValues(m_continuous, m_param.iContinuousResolution, m_param.iContinuousQuality, m_param.iContinuousInterval,
               nullptr);
    ShowValues(m_event, m_param.iEventResolution, m_param.iEventQuality, m_param.iEventInterval, m_plineEditCount);
    m_plineEditCount->setText(QString::number(m_param.iEventCount));
}

void CAdvancedSnapshotCfg::InitInterval(Kind& kind, const Featrix::CaptureInterval& interval)
{
    kind.minimum = interval.iMin;
    kind.maximum = interval.iMax;
    kind.editMode = interval.iMin != interval.iMax;
    kind.listLabel->setVisible(!kind.editMode);
    kind.intervals->setVisible(!kind.editMode);
    if (!kind.editMode) {
        if (interval.bList) {
            kind.intervals->clear();
            for (const int code : interval.vecCodes) {
                QString unit;
                const int number = ConvertSDKValueToTime(code, unit);
                kind.intervals->addItem(QString::number(number) + unit, code);
            }
        }
        return;
    }
    for (QWidget* widget : {static_cast<QWidget*>(kind.editLabel), static_cast<QWidget*>(kind.interval),
                            static_cast<QWidget*>(kind.unit)})
        widget->show();
    kind.interval->setValidator(new CorvaGUIToolkit::CIntValidator(0, kind.maximum, kind.interval));
    kind.interval->setToolTip(Text(QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Interval ranges from %1 to %2."))
                                  .arg(kind.minimum)
                                  .arg(kind.maximum));
    kind.unit->setText(CorvaGUIToolkit::ConvertToUnicode(interval.strUnit));
}

void CAdvancedSnapshotCfg::FillResolutions()
{
    m_continuous.resolution->clear();
    m_event.resolution->clear();
    const Featrix::JpegCaptureAbility& ability = m_jpegCaptureAbility;
    if (ability.bValid && ability.bResolution) {
        for (const Featrix::CaptureResolution& entry : ability.vecContinuousResolutions)
            m_continuous.resolution->addItem(QString::fromStdString(entry.strName), entry.iValue);
        for (const Featrix::CaptureResolution& entry : ability.vecEventResolutions)
            m_event.resolution->addItem(QString::fromStdString(entry.strName), entry.iValue);
        return;
    }
    const auto reply = std::make_unique<std::uint8_t[]>(kReplySize);
    std::memset(reply.get(), 0, kReplySize);
    const std::int32_t channel = m_iChannel;
    if (!NVX_GetDeviceAbility(m_iUserID, NVX_ABILITY_PICTURE_RESOLUTION, &channel, sizeof(channel), reply.get(),
                              kReplySize)) {
        for (QComboBox* combo : {static_cast<QComboBox*>(m_continuous.resolution),
                                 static_cast<QComboBox*>(m_event.resolution)}) {
            combo->addItem(QStringLiteral("QCIF"), 1);
            combo->addItem(QStringLiteral("CIF"), 0);
            combo->addItem(QStringLiteral("4CIF"), 2);
        }
        return;
    }
    // The counts are the device's answer: never more than the reply holds.
    const int lists = std::clamp(WordAt(reply.get() + 4), 0, kMaxLists);
    for (int l = 0; l < lists; ++l) {
        const std::uint8_t* list = reply.get() + kListsOffset + kListSize * static_cast<std::size_t>(l);
        if (WordAt(list) != kResolutionList)
            continue;
        const int nodes = std::clamp(WordAt(list + 36), 0, kMaxNodes);
        for (int n = 0; n < nodes; ++n) {
            const std::uint8_t* node = list + kNodesOffset + kNodeSize * static_cast<std::size_t>(n);
            const char* name = reinterpret_cast<const char*>(node + 4);
            const QString text =
                CorvaGUIToolkit::ConvertToUnicode(std::string(name, strnlen(name, kNodeNameSize)), "GBK");
            m_continuous.resolution->addItem(text, WordAt(node));
            m_event.resolution->addItem(text, WordAt(node));
        }
    }
}

void CAdvancedSnapshotCfg::ShowValues(Kind& kind, int resolution, int quality, int interval, QWidget* alsoEnabled)
{
    if (m_bShowResolution) {
        Select(kind.resolution, resolution);
    } else {
        kind.resolution->hide();
        kind.resolutionLabel->hide();
    }
    kind.quality->SetRank(SdkQualityToRankValue(quality));
    if (!kind.editMode) {
        Select(kind.intervals, interval);
        return;
    }
    if (interval != 0) {
        kind.check->setChecked(true);
        EnableKind(kind, true, alsoEnabled);
        kind.interval->setText(QString::number(interval));
    } else if (kind.switchable) {
        kind.check->setChecked(false);
        EnableKind(kind, false, alsoEnabled);
    }
}

void CAdvancedSnapshotCfg::EnableKind(Kind& kind, bool enable, QWidget* alsoEnabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(kind.resolution), static_cast<QWidget*>(kind.quality),
                            static_cast<QWidget*>(kind.intervals), static_cast<QWidget*>(kind.interval), alsoEnabled}) {
        if (widget)
            widget->setEnabled(enable);
    }
}

void CAdvancedSnapshotCfg::OnContinuousStateChanged(int iState)
{
    if (iState == Qt::Unchecked || iState == Qt::Checked)
        EnableKind(m_continuous, iState == Qt::Checked, nullptr);
}

void CAdvancedSnapshotCfg::OnEventStateChanged(int iState)
{
    if (iState == Qt::Unchecked || iState == Qt::Checked)
        EnableKind(m_event, iState == Qt::Checked, m_plineEditCount);
}

bool CAdvancedSnapshotCfg::ReadInterval(const Kind& kind, int stored, int& interval)
{
    if (kind.switchable && !kind.check->isChecked()) {
        interval = 0;
        return true;
    }
    const bool fromList = kind.switchable ? !kind.editMode : !kind.intervals->isHidden();
    if (fromList) {
        interval = CurrentCode(kind.intervals, stored);
        return true;
    }
    interval = TypedNumber(kind.interval);
    if (interval >= kind.minimum && interval <= kind.maximum)
        return true;
    ShowRangeTip(kind.interval, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Interval ranges from %1 to %2."),
                 kind.minimum, kind.maximum);
    return false;
}

void CAdvancedSnapshotCfg::SlotSettings()
{
    if (m_bShowResolution)
        m_param.iContinuousResolution = CurrentCode(m_continuous.resolution, m_param.iContinuousResolution);
    m_param.iContinuousQuality = RankValueToSdkQuality(m_continuous.quality->GetRank());
    if (!ReadInterval(m_continuous, m_param.iContinuousInterval, m_param.iContinuousInterval))
        return;
    if (m_bShowResolution)
        m_param.iEventResolution = CurrentCode(m_event.resolution, m_param.iEventResolution);
    m_param.iEventQuality = RankValueToSdkQuality(m_event.quality->GetRank());
    if (!ReadInterval(m_event, m_param.iEventInterval, m_param.iEventInterval))
        return;
    // A hidden count has no range to keep to: the stored count goes back.
    if (!m_plineEditCount->isHidden()) {
        const int count = TypedNumber(m_plineEditCount);
        if (count < m_countMin || count > m_countMax) {
            ShowRangeTip(m_plineEditCount, QT_TRANSLATE_NOOP("AdvancedSnapshotCfgClass", "Count ranges from %1 to %2."),
                         m_countMin, m_countMax);
            return;
        }
        m_param.iEventCount = count;
    }
    accept();
}

}  // namespace Corvane
