#include "ui/MainWindow/ToolDialogs/PlaySlider.h"

#include <QStringList>

namespace {

const QStringList& PlaySliderTicks()
{
    static const QStringList ticks = {QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("1/2"),
                                      QStringLiteral("1"),   QStringLiteral("2"),   QStringLiteral("4"),
                                      QStringLiteral("8")};
    return ticks;
}

}  // namespace

CPlaySlider::CPlaySlider(QWidget* parent) : CorvaGUIToolkit::CRankSlider(parent)
{
    setFixedSize(155, 30);
    setOrientation(Qt::Horizontal);
    setRange(0, kRankCount - 1);
    setPageStep(1);
    SetTickStrings(PlaySliderTicks());
    setValue(kNormalRank);
    connect(this, &QSlider::valueChanged, this, &CPlaySlider::OnValueChanged);
}

QString CPlaySlider::SpeedText(int iRank)
{
    if (iRank < 0 || iRank >= kRankCount)
        return QString();
    return PlaySliderTicks().at(iRank) + QLatin1Char('x');
}

void CPlaySlider::ReSetToNomarlStatus()
{
    // The last rank first, so the move back raises no step.
    m_iLastRank = kNormalRank;
    setValue(kNormalRank);
}

void CPlaySlider::OnValueChanged(int iValue)
{
    if (iValue < m_iLastRank)
        emit SignalSlow(iValue, m_iLastRank - iValue);
    else if (iValue > m_iLastRank)
        emit SignalFast(iValue, iValue - m_iLastRank);
    m_iLastRank = iValue;
}
