#pragma once

#include <array>

#include <QLabel>
#include <QPoint>

// The PC watcher's bar of ten green cells, lit red from the bottom up: one
// cell for 0-9 %, two for 10-19 %, and so on, never more than the ten.
class CGraphicLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kCellCount = 10;

    explicit CGraphicLabel(QWidget* parent = nullptr);

    void SetUsage(int usage);
    // Forgets where the cells were drawn.
    void Init();

    // Left edge and top of each cell as last drawn, bottom cell first; (-1, -1) before the first paint.
    const std::array<QPoint, kCellCount>& CellOrigins() const { return m_aCellOrigins; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawUsageGraphic();

    int m_nLitCells = 1;
    std::array<QPoint, kCellCount> m_aCellOrigins;
};
