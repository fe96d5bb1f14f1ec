#pragma once

#include <QString>

#include "CorvaGUIToolkit/RankSlider.h"

// The seven play speeds, 1/8x to 8x, rank 3 being normal. Moving the slider
// names no speed: it tells how many steps slower or faster the new rank is
// than the last one, and the owner takes as many single speed steps.
class CPlaySlider : public CorvaGUIToolkit::CRankSlider
{
    Q_OBJECT

public:
    static constexpr int kNormalRank = 3;
    static constexpr int kRankCount = 7;

    explicit CPlaySlider(QWidget* parent = nullptr);

    // The text a speed button shows for the rank ("1/8x" ... "8x"); empty
    // for a rank out of range.
    static QString SpeedText(int iRank);

    // Back to normal without a step signal.
    void ReSetToNomarlStatus();

public slots:
    void OnValueChanged(int iValue);

signals:
    void SignalSlow(int iValue, int iPos);
    void SignalFast(int iValue, int iPos);

private:
    int m_iLastRank = kNormalRank;
};
