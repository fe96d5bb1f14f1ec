#include "CorvaGUIToolkit/DrawWithOpenGL.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPen>

namespace CorvaGUIToolkit {

namespace {

thread_local CDrawWithOpenGL::CSurface* t_pCurrentSurface = nullptr;

}  // namespace

CDrawWithOpenGL::CSurface::CSurface(QPainter* painter) : m_pPainter(painter), m_pOuter(t_pCurrentSurface)
{
    t_pCurrentSurface = this;
}

CDrawWithOpenGL::CSurface::~CSurface()
{
    t_pCurrentSurface = m_pOuter;
}

void CDrawWithOpenGL::SetColor(int red, int green, int blue)
{
    m_color = QColor(red, green, blue);
}

void CDrawWithOpenGL::SetLineWidth(int width)
{
    m_iLineWidth = width;
}

void CDrawWithOpenGL::DrawLine(QPoint from, QPoint to, int width, int height)
{
    CSurface* surface = t_pCurrentSurface;
    if (!surface || width <= 0 || height <= 0)
        return;
    surface->m_vecLines.push_back({from, to, width, height, m_color, m_iLineWidth});
    QPainter* painter = surface->m_pPainter;
    if (!painter || !painter->device())
        return;
    const qreal sx = qreal(painter->device()->width()) / width;
    const qreal sy = qreal(painter->device()->height()) / height;
    painter->save();
    painter->setPen(QPen(m_color, m_iLineWidth));
    painter->drawLine(QPointF(from.x() * sx, from.y() * sy), QPointF(to.x() * sx, to.y() * sy));
    painter->restore();
}

}  // namespace CorvaGUIToolkit
