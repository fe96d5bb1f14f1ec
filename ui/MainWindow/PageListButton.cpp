#include "ui/MainWindow/PageListButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "ui/MainWindow/PageButton.h"

namespace Corvane {

namespace {

QSpacerItem* MakePageListSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

}  // namespace

CPageListButton::CPageListButton(QWidget* parent)
    : QWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pLeftSpacer(MakePageListSpacer()),
      m_pRightSpacer(MakePageListSpacer())
{
}

// The layout would delete the spacers it holds along with this widget.
CPageListButton::~CPageListButton()
{
    RemoveAllButton();
}

void CPageListButton::AddPageListButton(CPageButton* button)
{
    if (!button)
        return;
    m_pLayout->addWidget(button);
    button->show();
}

void CPageListButton::RemovePageListButton(CPageButton* button)
{
    if (!button)
        return;
    m_pLayout->removeWidget(button);
    button->hide();
}

void CPageListButton::AddLeftQSpacerItem()
{
    m_pLayout->addItem(m_pLeftSpacer.get());
}

void CPageListButton::AddRightQSpacerItem()
{
    m_pLayout->addItem(m_pRightSpacer.get());
}

void CPageListButton::RemoveAllButton()
{
    while (QLayoutItem* item = m_pLayout->takeAt(0)) {
        // A spacer is its own item and stays ours; a widget's item is only a wrapper.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            delete item;
        }
    }
}

}  // namespace Corvane
