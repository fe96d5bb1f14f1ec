#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "ui/MainWindow/Title/Guide/GuideStepStyle.h"

namespace Ui {

void CGuideAnySetpWidget::setupUi(QFrame* widget)
{
    widget->resize(727, 70);
    widget->setWindowTitle(QCoreApplication::translate("CGuideAnySetpWidget", "CGuideAnySetpWidget"));
    gridLayout = new QGridLayout(widget);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pStepFrame = new QFrame(widget);
    m_pStepFrame->setObjectName(QStringLiteral("m_pStepFrame"));
    m_pStepFrame->setFixedHeight(70);
    m_pStepFrame->setFrameShape(QFrame::StyledPanel);
    m_pStepFrame->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(m_pStepFrame, 0, 0);

    gridLayout_2 = new QGridLayout(m_pStepFrame);
    gridLayout_2->setSpacing(2);
    gridLayout_2->setContentsMargins(0, 5, 0, 1);
    m_SetpLayout = new QHBoxLayout();
    m_SetpLayout->setSpacing(0);
    gridLayout_2->addLayout(m_SetpLayout, 0, 0);
    m_TitleLayot = new QHBoxLayout();
    m_TitleLayot->setSpacing(0);
    gridLayout_2->addLayout(m_TitleLayot, 1, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    line = new QFrame(m_pStepFrame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_2->addWidget(line, 3, 0);
}

}  // namespace Ui

namespace CORVANE {

CGuideAnySetpWidget::CGuideAnySetpWidget(QWidget* parent) : QFrame(parent)
{
    InitGuideResources();
    m_ui.setupUi(this);
}

int CGuideAnySetpWidget::SetSetps(const QStringList& names, const QStringList& doneIcons,
                                  const QStringList& undoIcons)
{
    if (names.size() < 2 || !m_strListSetps.isEmpty() || doneIcons.size() != names.size() ||
        undoIcons.size() != names.size())
        return -1;
    m_strListSetps = names;
    m_strListDoneIcons = doneIcons;
    m_strListUndoIcons = undoIcons;
    m_iSetpCount = names.size();
    return 0;
}

void CGuideAnySetpWidget::SetCurrentSetp(const int& step)
{
    if (step < 1 || step > m_iSetpCount)
        return;
    m_iCurrentSetp = step;
    SetCurIcoiStep();
    SetCurLineStep();
}

bool CGuideAnySetpWidget::HasCurrentSetp() const
{
    return m_iCurrentSetp >= 1 && m_iCurrentSetp <= m_iSetpCount;
}

void CGuideAnySetpWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    InitSetpUI();
}

void CGuideAnySetpWidget::InitSetpUI()
{
    if (m_bInitUI || m_strListSetps.isEmpty())
        return;
    m_bInitUI = true;
    const int count = m_iSetpCount;
    const int unit = m_ui.m_pStepFrame->width() / (count + 1);
    const int half = m_iIconWidth / 2;
    const auto addEnds = [&] {
        m_ui.m_SetpLayout->addItem(GetHorizontalSpacerItem(unit - half, 10));
        m_ui.m_TitleLayot->addItem(GetHorizontalSpacerItem(unit / 2, 10));
    };
    addEnds();
    for (int i = 1; i <= count; ++i) {
        QLabel* icon = GetSetpICONLabel();
        m_listIconLabels.append(icon);
        m_ui.m_SetpLayout->addWidget(icon);
        if (i != count) {
            QLabel* line = GetSetpLineLabel();
            m_listLineLabels.append(line);
            m_ui.m_SetpLayout->addWidget(line);
        }
        QLabel* text = GetSetpTextLabel();
        text->setText(m_strListSetps.at(i - 1));
        m_listTextLabels.append(text);
        m_ui.m_TitleLayot->addWidget(text);
    }
    addEnds();
    if (HasCurrentSetp()) {
        SetCurIcoiStep();
        SetCurLineStep();
    }
}

QLabel* CGuideAnySetpWidget::GetSetpICONLabel()
{
    auto* label = new QLabel(m_ui.m_pStepFrame);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QLabel* CGuideAnySetpWidget::GetSetpLineLabel()
{
    auto* label = new QLabel(m_ui.m_pStepFrame);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QLabel* CGuideAnySetpWidget::GetSetpTextLabel()
{
    auto* label = new QLabel(m_ui.m_pStepFrame);
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    label->setSizePolicy(policy);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QSpacerItem* CGuideAnySetpWidget::GetHorizontalSpacerItem(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QString CGuideAnySetpWidget::GetIconPath(int step, bool reached) const
{
    if (step < 1 || step > m_iSetpCount)
        return QString();
    const QStringList& pictures = reached ? m_strListDoneIcons : m_strListUndoIcons;
    return Corvane::GuideStepIconStyle(pictures.at(step - 1));
}

void CGuideAnySetpWidget::SetCurIcoiStep()
{
    if (!m_bInitUI || !HasCurrentSetp())
        return;
    for (int i = 1; i <= m_listIconLabels.size(); ++i)
        m_listIconLabels.at(i - 1)->setStyleSheet(GetIconPath(i, m_iCurrentSetp >= i));
}

void CGuideAnySetpWidget::SetCurLineStep()
{
    if (!m_bInitUI || !HasCurrentSetp() || m_iSetpCount < 2)
        return;
    for (int i = 1; i <= m_listLineLabels.size(); ++i)
        m_listLineLabels.at(i - 1)->setStyleSheet(Corvane::GuideStepLineStyle(m_iCurrentSetp >= i + 1));
}

}  // namespace CORVANE
