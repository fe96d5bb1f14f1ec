#include "CorvaGUIToolkit/FilterViewContainer.h"

#include <QTreeView>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/LocationViewWidget.h"

namespace CorvaGUIToolkit {

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool showFilter, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pView(view)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    auto* tree = qobject_cast<QTreeView*>(view);
    if (showFilter && tree) {
        m_pFilter = new CLocationViewWidget(this);
        m_pFilter->SetView(tree);
        layout->addWidget(m_pFilter);
    }
    if (view) {
        layout->addWidget(view);
        connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    }
}

}  // namespace CorvaGUIToolkit
