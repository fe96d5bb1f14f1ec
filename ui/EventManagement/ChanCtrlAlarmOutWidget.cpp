#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"

#include <sstream>
#include <vector>

#include <QHBoxLayout>

#include "CorvaGUIToolkit/ComboBox.h"
#include "libFoundry/StringUtil.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"

namespace ACC {

namespace {

// The number a piece reads as; 0 for a piece that is no number.
int ChanCtrlOutputNumber(const std::string& piece)
{
    std::istringstream stream(piece);
    int number = 0;
    stream >> number;
    return stream.fail() ? 0 : number;
}

}  // namespace

CChanCtrlAlarmOutWidget::CChanCtrlAlarmOutWidget(QWidget* parent)
    : QWidget(parent), m_pSwitchBtn(new CAlarmLinkSwitchButton(this, true)),
      m_pComboBox(new CorvaGUIToolkit::CComboBox(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CChanCtrlAlarmOutWidget"));
    m_pSwitchBtn->setFixedHeight(30);
    // 100 pixels at least, and as wide as the longest output name in the client's font.
    m_pComboBox->setMinimumWidth(100);
    m_pComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* gridLayout = new QHBoxLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->addWidget(m_pSwitchBtn, 0, Qt::AlignLeft);
    row->addWidget(m_pComboBox);
    row->addStretch(1);
    gridLayout->addLayout(row);
    connect(m_pSwitchBtn, &CAlarmLinkSwitchButton::SignalClicked, this, &CChanCtrlAlarmOutWidget::OnSwitchBtnClicked);
    SetLinked(false);
}

void CChanCtrlAlarmOutWidget::Init(int count)
{
    m_pComboBox->clear();
    m_pComboBox->AddItem(tr("Link All"), tr("Link All"), 0);
    for (int number = 1; number <= count; ++number) {
        const QString text = tr("AlarmOut_%1").arg(number);
        m_pComboBox->AddItem(text, text, number);
    }
}

std::string CChanCtrlAlarmOutWidget::GetAlarmOutInfo() const
{
    if (!m_pSwitchBtn->GetOnorOff())
        return std::string();
    const int chosen = m_pComboBox->currentData().toInt();
    if (chosen != 0)
        return std::to_string(chosen);
    std::vector<int> all;
    for (int item = 1; item < m_pComboBox->count(); ++item)
        all.push_back(m_pComboBox->itemData(item).toInt());
    std::string text;
    Foundry::StringUtil::JoinString(text, all, ',');
    return text;
}

void CChanCtrlAlarmOutWidget::SetAlarmOutInfo(const std::string& text)
{
    std::vector<std::string> pieces;
    for (std::string& piece : Foundry::StringUtil::SplitString(text, ",")) {
        if (!piece.empty())
            pieces.push_back(std::move(piece));
    }
    if (pieces.size() >= 2) {
        m_pComboBox->setCurrentIndex(0);
        SetLinked(true);
        return;
    }
    const int item = pieces.empty() ? -1 : m_pComboBox->findData(ChanCtrlOutputNumber(pieces.front()));
    if (item >= 0)
        m_pComboBox->setCurrentIndex(item);
    SetLinked(item >= 0);
}

void CChanCtrlAlarmOutWidget::OnSwitchBtnClicked()
{
    m_pComboBox->setEnabled(m_pSwitchBtn->GetOnorOff());
}

void CChanCtrlAlarmOutWidget::SetLinked(bool on)
{
    m_pSwitchBtn->SetInitOnorOff(on);
    m_pComboBox->setEnabled(on);
}

}  // namespace ACC
