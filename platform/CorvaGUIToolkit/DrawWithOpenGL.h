#pragma once

#include <vector>

#include <QColor>
#include <QPoint>

class QPainter;

namespace CorvaGUIToolkit {

// One segment a drawer drew: its ends in pixels of a space of width x height,
// the colour and the line width.
struct DrawnLine
{
    QPoint from;
    QPoint to;
    int width = 0;
    int height = 0;
    QColor color;
    int lineWidth = 1;
};

// Draws line segments onto the surface of the drawing pass that runs on the
// calling thread, the way an OpenGL drawer draws into the current context:
// a pass opens a CSurface (the frame's painter, or none) and every drawer
// created meanwhile on that thread paints onto it and keeps its segments
// there. Without a surface nothing is drawn.
class CDrawWithOpenGL
{
public:
    class CSurface
    {
    public:
        // The painter may be null: the segments are kept, not painted.
        explicit CSurface(QPainter* painter);
        ~CSurface();
        CSurface(const CSurface&) = delete;
        CSurface& operator=(const CSurface&) = delete;

        const std::vector<DrawnLine>& Lines() const { return m_vecLines; }

    private:
        friend class CDrawWithOpenGL;
        QPainter* const m_pPainter;
        CSurface* const m_pOuter;
        std::vector<DrawnLine> m_vecLines;
    };

    void SetColor(int red, int green, int blue);
    void SetLineWidth(int width);
    // From and to lie in a space of width x height pixels, stretched over the
    // surface's painter.
    void DrawLine(QPoint from, QPoint to, int width, int height);

private:
    QColor m_color = Qt::white;
    int m_iLineWidth = 1;
};

}  // namespace CorvaGUIToolkit
