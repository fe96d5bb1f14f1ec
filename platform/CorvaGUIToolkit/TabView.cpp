#include "CorvaGUIToolkit/TabView.h"

#include <QResizeEvent>

#include "CorvaGUIToolkit/TabScene.h"

namespace CorvaGUIToolkit {

CTabView::CTabView(CTabScene* scene, QWidget* parent) : QGraphicsView(scene, parent), m_pTabScene(scene)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setAcceptDrops(true);
    // The scene paints the tabs over the view's own background.
    setBackgroundBrush(Qt::NoBrush);
}

CTabScene* CTabView::GetTabScene() const
{
    return m_pTabScene.data();
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_pTabScene)
        m_pTabScene->SetBarSize(viewport()->size());
}

}  // namespace CorvaGUIToolkit
