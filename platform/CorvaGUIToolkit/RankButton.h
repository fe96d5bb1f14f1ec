#pragma once

#include <QWidget>

namespace CorvaGUIToolkit {

// A rank from 1 to the rank count, chosen by clicking one of as many rising
// bars (or with the arrow keys): bars up to the rank are filled. Used for a
// picture quality, rank 3 the best.
class CRankButton : public QWidget
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget* parent = nullptr, int rankCount = 3);

    int GetRank() const { return m_rank; }
    // Taken within 1 to the rank count.
    void SetRank(int rank);
    int RankCount() const { return m_rankCount; }

    QSize sizeHint() const override;

signals:
    void SignalRankChanged(int rank);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect BarRect(int index) const;

    int m_rankCount = 3;
    int m_rank = 1;
};

}  // namespace CorvaGUIToolkit
