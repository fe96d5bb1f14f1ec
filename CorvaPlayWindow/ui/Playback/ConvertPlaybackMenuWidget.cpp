#include "CorvaPlayWindow/ui/Playback/ConvertPlaybackMenuWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "Featrix/PlaybackCapability.h"

namespace CorvaPlayWindow {

namespace {

const char kFormContext[] = "CConvertPlaybackMenuWidgetUi";

const std::pair<const char*, int> kResolutions[] = {
    {"DCIF", 0},     {"CIF", 1},       {"QCIF", 2},      {"4CIF", 3},      {"CIF2", 4},      {"VGA", 16},
    {"UXGA", 17},    {"SVGA", 18},     {"HD720p", 19},   {"XVGA", 20},     {"HD900p", 21},   {"HD1080i", 27},
    {"2560*1920", 28}, {"1600*304", 29}, {"2048*1536", 30}, {"2448*2048", 31},
};

const std::pair<const char*, int> kBitRates[] = {
    {"16", 1},    {"32", 2},    {"48", 3},    {"64", 4},    {"80", 5},    {"96", 6},    {"128", 7},
    {"160", 8},   {"192", 9},   {"224", 10},  {"256", 11},  {"320", 12},  {"384", 13},  {"448", 14},
    {"512", 15},  {"640", 16},  {"768", 17},  {"896", 18},  {"1024", 19}, {"1280", 20}, {"1536", 21},
    {"1792", 22}, {"2048", 23}, {"3072", 24}, {"4096", 25}, {"8192", 26}, {"16384", 27},
};

// In display order: 15 frames (code 14) before 16 (code 12), 18 (15) before 20 (13).
const std::pair<const char*, int> kFrameRates[] = {
    {QT_TRANSLATE_NOOP("CorvaPlayWindow::CConvertPlaybackMenuWidget", "Full Frame"), 0},
    {"1/16", 1}, {"1/8", 2}, {"1/4", 3}, {"1/2", 4}, {"1", 5}, {"2", 6}, {"4", 7}, {"6", 8}, {"8", 9},
    {"10", 10}, {"12", 11}, {"15", 14}, {"16", 12}, {"18", 15}, {"20", 13}, {"22", 16},
};

QLabel* FixedLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(QCoreApplication::translate(kFormContext, text), parent);
    label->setObjectName(name);
    label->setFixedSize(130, 24);
    return label;
}

CorvaGUIToolkit::CComboBox* Combo(const char* name, QWidget* parent)
{
    auto* combo = new CorvaGUIToolkit::CComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumSize(150, 24);
    combo->setMaximumSize(16777215, 24);
    return combo;
}

void Fill(CorvaGUIToolkit::CComboBox& combo, const std::vector<CConvertPlaybackMenuWidget::Choice>& choices)
{
    combo.clear();
    for (const CConvertPlaybackMenuWidget::Choice& choice : choices)
        combo.addItem(choice.first, choice.second);
}

int CodeOf(const CorvaGUIToolkit::CComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

}  // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent) : CWidgetMenu(parent)
{
    BuildForm();
    std::vector<Choice> bitRates;
    for (const auto& [text, code] : kBitRates) {
        bitRates.emplace_back(text, code);
        m_mapBitrate[code] = text;
    }
    std::vector<Choice> frameRates;
    for (const auto& [text, code] : kFrameRates) {
        const QString shown = code == 0 ? tr(text) : QString(text);
        frameRates.emplace_back(shown, code);
        m_mapFrameRate[code] = shown;
    }
    m_pComboResolution->clear();
    for (const auto& [text, code] : kResolutions) {
        const Choice resolution(text, code);
        m_mapResolutionBitrate[resolution] = bitRates;
        m_mapResolutionFrameRate[resolution] = frameRates;
        AddResolution(resolution);
    }
    connect(m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
}

CConvertPlaybackMenuWidget::~CConvertPlaybackMenuWidget() = default;

void CConvertPlaybackMenuWidget::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName("CConvertPlaybackMenuWidgetUi");
    QWidget* panel = GetContentWidget();
    panel->resize(375, 133);
    auto* grid = new QGridLayout(panel);
    grid->setObjectName("gridLayout");
    m_pLaResolution = FixedLabel("m_pLaResolution", QT_TRANSLATE_NOOP("CConvertPlaybackMenuWidgetUi", "Resolution:"),
                                 panel);
    grid->addWidget(m_pLaResolution, 0, 0);
    m_pComboResolution = Combo("m_pComboResolution", panel);
    grid->addWidget(m_pComboResolution, 0, 1);
    m_pLaVideoBitrate = FixedLabel("m_pLaVideoBitrate", QT_TRANSLATE_NOOP("CConvertPlaybackMenuWidgetUi", "Bitrate:"),
                                   panel);
    grid->addWidget(m_pLaVideoBitrate, 1, 0);
    auto* bitRate = new QHBoxLayout;
    bitRate->setObjectName("horizontalLayout");
    bitRate->setSpacing(0);
    m_pComboVideoBitrate = new CorvaGUIToolkit::CComboBox(panel);
    m_pComboVideoBitrate->setObjectName("m_pComboVideoBitrate");
    m_pComboVideoBitrate->setFixedSize(150, 24);
    m_pEditBitrate = new CorvaGUIToolkit::CValidateLineEdit(panel);
    m_pEditBitrate->setObjectName("m_pEditBitrate");
    m_pEditBitrate->setFixedSize(150, 24);
    bitRate->addWidget(m_pComboVideoBitrate);
    bitRate->addWidget(m_pEditBitrate);
    grid->addLayout(bitRate, 1, 1);
    auto* unit = new QLabel("Kbps", panel);
    unit->setObjectName("m_pLaVideoBitrateUnit");
    unit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(unit, 1, 2);
    m_pLaFrameRate =
        FixedLabel("m_pLaFrameRate", QT_TRANSLATE_NOOP("CConvertPlaybackMenuWidgetUi", "Frame Rate:"), panel);
    grid->addWidget(m_pLaFrameRate, 2, 0);
    m_pComboFrameRate = Combo("m_pComboFrameRate", panel);
    grid->addWidget(m_pComboFrameRate, 2, 1);
    auto* start = new CorvaGUIToolkit::CPushButton(panel);
    start->setObjectName("CorvaGUIToolkit__CPushButton");
    start->setText(QCoreApplication::translate(kFormContext, "Convert Play"));
    grid->addWidget(start, 3, 1);
    setTabOrder(m_pComboResolution, m_pComboVideoBitrate);
    setTabOrder(m_pComboVideoBitrate, m_pEditBitrate);
    setTabOrder(m_pEditBitrate, m_pComboFrameRate);
    m_pEditBitrate->hide();
    connect(start, &QPushButton::clicked, this, &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
}

void CConvertPlaybackMenuWidget::AddResolution(const Choice& resolution)
{
    m_vecResolution.push_back(resolution);
    m_pComboResolution->addItem(resolution.first, resolution.second);
}

std::vector<CConvertPlaybackMenuWidget::Choice> CConvertPlaybackMenuWidget::ChoicesOf(
    const std::vector<int>& codes, const std::map<int, QString>& texts) const
{
    std::vector<Choice> choices;
    for (const int code : codes) {
        if (const auto text = texts.find(code); text != texts.end())
            choices.emplace_back(text->second, code);
    }
    return choices;
}

void CConvertPlaybackMenuWidget::SetConvertPlaybackAbility(
    const QVector<Featrix::VideoResolutionEntryOfPlayConvert>& entries)
{
    m_pComboResolution->clear();
    m_vecResolution.clear();
    m_mapResolutionBitrate.clear();
    m_mapResolutionFrameRate.clear();
    m_mapResolutionBitrateRange.clear();
    for (const Featrix::VideoResolutionEntryOfPlayConvert& entry : entries) {
        const Choice resolution(CorvaGUIToolkit::ConvertToUnicode(entry.strResolutionName), entry.iResolution);
        if (entry.bBitRateList)
            m_mapResolutionBitrate[resolution] = ChoicesOf(entry.vecBitRates, m_mapBitrate);
        else
            m_mapResolutionBitrateRange[resolution] = {entry.iMinBitRate, entry.iMaxBitRate, entry.iDefaultBitRate};
        m_mapResolutionFrameRate[resolution] = ChoicesOf(entry.vecFrameRates, m_mapFrameRate);
        AddResolution(resolution);
    }
    OnResolutionChanged(m_pComboResolution->currentIndex());
}

// Each resolution shows the bit-rate widget its own entry asks for.
void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vecResolution.size()))
        return;
    const Choice& resolution = m_vecResolution[static_cast<std::size_t>(iIndex)];
    const auto bitRates = m_mapResolutionBitrate.find(resolution);
    Fill(*m_pComboVideoBitrate, bitRates == m_mapResolutionBitrate.end() ? std::vector<Choice>() : bitRates->second);
    const auto frameRates = m_mapResolutionFrameRate.find(resolution);
    Fill(*m_pComboFrameRate,
         frameRates == m_mapResolutionFrameRate.end() ? std::vector<Choice>() : frameRates->second);
    const auto range = m_mapResolutionBitrateRange.find(resolution);
    ShowBitRateEdit(range == m_mapResolutionBitrateRange.end() ? nullptr : &range->second);
}

void CConvertPlaybackMenuWidget::ShowBitRateEdit(const BitRateRange* range)
{
    m_pComboVideoBitrate->setVisible(range == nullptr);
    m_pEditBitrate->setVisible(range != nullptr);
    if (!range)
        return;
    if (!m_pBitRateValidator) {
        m_pBitRateValidator = new CorvaGUIToolkit::CIntValidator(range->minimum, range->maximum, this);
        m_pEditBitrate->setValidator(m_pBitRateValidator);
    }
    m_pBitRateValidator->setRange(range->minimum, range->maximum);
    m_pEditBitrate->setText(QString::number(range->fallback));
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    // A range takes the typed bit rate, within the range.
    int bitRate = CodeOf(*m_pComboVideoBitrate);
    const int index = m_pComboResolution->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_vecResolution.size())) {
        const auto range = m_mapResolutionBitrateRange.find(m_vecResolution[static_cast<std::size_t>(index)]);
        if (range != m_mapResolutionBitrateRange.end())
            bitRate = std::clamp(m_pEditBitrate->text().toInt(), range->second.minimum, range->second.maximum);
    }
    emit SignalStartConvertPlayback(CodeOf(*m_pComboResolution), bitRate, CodeOf(*m_pComboFrameRate));
}

}  // namespace CorvaPlayWindow
