#pragma once

#include <array>

#include <QLabel>
#include <QPoint>

// The PC watcher's scrolling curve of the last hundred usages over a green
// grid, one pixel of height for each percent, the newest at the right edge.
class CCurveLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 209;
    static constexpr int kHeight = 77;
    static constexpr int kPointCount = 101;

    explicit CCurveLabel(QWidget* parent = nullptr);

    // A negative usage counts as 0; appends it at the right and shifts the rest left.
    void SetUsage(int usage);
    // Shifts the curve one step to the left; the newest point keeps its height.
    void MoveAhead();
    // Puts every point back just below the visible area.
    void Init();

    const std::array<QPoint, kPointCount>& CurvePoints() const { return m_aPoints; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBackground();

    int m_nUsage = 1;
    std::array<QPoint, kPointCount> m_aPoints;
};
