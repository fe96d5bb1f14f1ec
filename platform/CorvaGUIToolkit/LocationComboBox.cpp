#include "CorvaGUIToolkit/LocationComboBox.h"

#include <QAbstractItemView>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/WindowUtil.h"

namespace CorvaGUIToolkit {

CLocationComboBox::CLocationComboBox(QWidget* parent, bool editable) : CComboBox(parent)
{
    setEditable(editable);
}

// Out of line: the container's class is only declared in the header.
CFilterViewContainer* CLocationComboBox::GetViewContainer() const
{
    return m_pContainer;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    m_pContainer = container;
    if (container && container->GetView() && m_pLocationModel)
        container->GetView()->setModel(m_pLocationModel);
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    m_sizeView = QSize(width, height);
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    m_pLocationModel = model;
    if (m_pContainer && m_pContainer->GetView())
        m_pContainer->GetView()->setModel(model);
}

void CLocationComboBox::showPopup()
{
    if (!m_pContainer) {
        CComboBox::showPopup();
        return;
    }
    const int width = m_sizeView.width() < 0 ? this->width() : m_sizeView.width();
    m_pContainer->resize(width, m_sizeView.height());
    m_pContainer->move(GetAvailablePoint(mapToGlobal(rect().bottomLeft())));
    m_pContainer->show();
    m_pContainer->raise();
}

void CLocationComboBox::hidePopup()
{
    if (m_pContainer)
        m_pContainer->hide();
    CComboBox::hidePopup();
}

}  // namespace CorvaGUIToolkit
