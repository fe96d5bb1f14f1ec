#include "ui/SystemOption/SystemOptionWidget/SysOptImage.h"

#include <QStringList>

#include "Dataloom/PublicClientController.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "libFoundry/OSUtil.h"
#include "logical/System/SystemConfig.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

using Config = corvane::ISystemConfig;

// The switches that need the streams reconnected, in the order they are saved
// and their changes named.
struct Switch
{
    QCheckBox* Ui::CSysOptWidget::*box;
    bool (Config::*get)() const;
    bool (corvane::CSystemConfig::*set)(bool);
};

const Switch kOverlaySwitches[] = {
    {&Ui::CSysOptWidget::m_pChkHighlightArea, &Config::IsEnableHighlightShow,
     &corvane::CSystemConfig::SetEnableHighlightShow},
    {&Ui::CSysOptWidget::m_pChkATMOSD, &Config::IsEnableATMOSD, &corvane::CSystemConfig::SetEnableATMOSD},
    {&Ui::CSysOptWidget::m_pChkRule, &Config::IsEnableRuleShow, &corvane::CSystemConfig::SetEnableRuleShow},
    {&Ui::CSysOptWidget::m_pChkFrameExtraction, &Config::IsEnablePlayBackFrameExtraction,
     &corvane::CSystemConfig::SetEnablePlayBackFrameExtraction},
    {&Ui::CSysOptWidget::m_pCheckTemperatureInfor, &Config::IsEnableTemperatureInfor,
     &corvane::CSystemConfig::SetEnableTemperatureInfor},
};

const Switch kStreamSwitches[] = {
    {&Ui::CSysOptWidget::m_pChkAutoChangeStreamType, &Config::IsAutoChangeStreamType,
     &corvane::CSystemConfig::SetAutoChangeStreamType},
    {&Ui::CSysOptWidget::m_pChkHardDecodeEnable, &Config::IsEnableHardDecode,
     &corvane::CSystemConfig::SetEnableHardDecode},
};

// Below Windows 6, and off Windows, the client decodes in software only.
bool HardDecodeOffered()
{
    const int version = Foundry::OSUtil::GetWindowsOsMajorVersion();
    return version >= 6 && version != 10000;
}

bool IsPlayPerformance(int index)
{
    return index >= Config::kPlayPerformanceShortestDelay && index <= Config::kPlayPerformanceFluent;
}

}  // namespace

CSysOptImage::CSysOptImage(Ui::CSysOptWidget& ui, QWidget* parent, int loginId) : CBaseSysOpt(ui, parent, loginId)
{
    if (!HasWritePermission())
        m_ui.pageImage->setEnabled(false);
}

CSysOptImage::~CSysOptImage() = default;

bool CSysOptImage::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    m_ui.m_pCmbDisplayScale->clear();
    m_ui.m_pCmbDisplayScale->addItems(
        {tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9"), tr("Original Proportions")});
    m_ui.m_pCmbDisplayScale->setCurrentIndex(config->GetDisplayScale());
    const bool offered = HardDecodeOffered();
    m_ui.m_pChkHardDecodeEnable->setVisible(offered);
    m_ui.m_pChkHardDecodeEnable->setChecked(offered && config->IsEnableHardDecode());
    m_ui.m_pCmbPlayPerformance->clear();
    m_ui.m_pCmbPlayPerformance->addItems({tr("Shortest Delay"), tr("Balanced"), tr("Fluent")});
    if (IsPlayPerformance(config->GetPlayPerfor()))
        m_ui.m_pCmbPlayPerformance->setCurrentIndex(config->GetPlayPerfor());
    m_ui.m_pChkAutoChangeStreamType->setChecked(config->IsAutoChangeStreamType());
    for (const Switch& overlay : kOverlaySwitches)
        (m_ui.*overlay.box)->setChecked((config->*overlay.get)());
    m_bLoaded = true;
    return true;
}

bool CSysOptImage::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    const int performance = m_ui.m_pCmbPlayPerformance->currentIndex();
    if (m_ui.m_pCmbDisplayScale->currentIndex() != config->GetDisplayScale() ||
        m_ui.m_pChkHardDecodeEnable->isChecked() != config->IsEnableHardDecode() ||
        (IsPlayPerformance(performance) && performance != config->GetPlayPerfor()) ||
        m_ui.m_pChkAutoChangeStreamType->isChecked() != config->IsAutoChangeStreamType())
        return true;
    for (const Switch& overlay : kOverlaySwitches) {
        if ((m_ui.*overlay.box)->isChecked() != (config->*overlay.get)())
            return true;
    }
    return false;
}

bool CSysOptImage::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    const int scale = m_ui.m_pCmbDisplayScale->currentIndex();
    config->SetDisplayScale(static_cast<Config::DisplayScale>(scale));
    if (CPublicClientController* controller = PublicController())
        controller->SetPlayWindowScaleTypeFromOptImage(scale);
    const int performance = m_ui.m_pCmbPlayPerformance->currentIndex();
    result.bPlayPerformanceChanged = IsPlayPerformance(performance) && performance != config->GetPlayPerfor();
    if (result.bPlayPerformanceChanged)
        config->SetPlayPerfor(static_cast<Config::PlayPerformance>(performance));
    for (const Switch& stream : kStreamSwitches) {
        const bool ticked = (m_ui.*stream.box)->isChecked();
        if (ticked != (config->*stream.get)()) {
            result.bReconnectNeeded = true;
            (config->*stream.set)(ticked);
        }
    }
    QStringList changed;
    for (const Switch& overlay : kOverlaySwitches) {
        QCheckBox* box = m_ui.*overlay.box;
        if (box->isChecked() != (config->*overlay.get)()) {
            result.bReconnectNeeded = true;
            changed << box->text();
            (config->*overlay.set)(box->isChecked());
        }
    }
    if (!changed.isEmpty())
        result.strChangedItems =
            changed.join(QLatin1Char(' ')) + QLatin1Char(' ') + tr("has changed") + QLatin1Char(',');
    config->Save();
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
