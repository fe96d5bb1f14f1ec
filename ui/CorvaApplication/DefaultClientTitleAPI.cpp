#include "ui/CorvaApplication/DefaultClientTitleAPI.h"

#include <QSpacerItem>

#include "CorvaGUIToolkit/HBoxLayout.h"
#include "CorvaGUIToolkit/MenuBar.h"

namespace Corvane {

namespace {

constexpr int kSystemSwitching = 6;
// System switching, when present, leads.
const int kMenuOrder[] = {kSystemSwitching, 1, 2, 3, 4, 5};
constexpr int kMenuBarMinimumWidth = 250;

CorvaGUIToolkit::CHBoxLayout* MakeTitleLayout(QWidget* title, const QMap<int, QWidget*>& parts)
{
    auto* layout = new CorvaGUIToolkit::CHBoxLayout(title);
    layout->setContentsMargins(1, 0, 4, 0);
    layout->setSpacing(0);
    // The title text takes the free width and stays centred in it.
    if (QWidget* text = parts.value(2))
        layout->addWidget(text, 1, Qt::AlignCenter);
    return layout;
}

}  // namespace

CDefaultClientTitleAPI::CDefaultClientTitleAPI() : m_pMenuBar(std::make_unique<CorvaGUIToolkit::CMenuBar>())
{
    m_pMenuBar->setMinimumWidth(kMenuBarMinimumWidth);
}

CDefaultClientTitleAPI::~CDefaultClientTitleAPI() = default;

void CDefaultClientTitleAPI::SetTitleMenus(const QMap<int, QMenu*>& menus)
{
    m_mapMenus.clear();
    for (int key : kMenuOrder) {
        if (QMenu* menu = menus.value(key)) {
            m_pMenuBar->addMenu(menu);
            m_mapMenus.insert(key, menu);
        }
    }
}

void CDefaultClientTitleAPI::ShowTitleMenus(const QList<int>& kinds)
{
    m_pMenuBar->clear();
    for (int key : kinds) {
        if (QMenu* menu = m_mapMenus.value(key))
            m_pMenuBar->addMenu(menu);
    }
}

void CDefaultClientTitleAPI::LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts)
{
    if (!title)
        return;
    CorvaGUIToolkit::CHBoxLayout* layout = MakeTitleLayout(title, parts);
    for (int key : {3, 4}) {
        if (QWidget* part = parts.value(key)) {
            layout->addWidget(part);
            layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
        }
    }
    for (int key : {5, 6}) {
        if (QWidget* part = parts.value(key))
            layout->addWidget(part);
    }
}

void CDefaultClientTitleAPI::LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts)
{
    if (!title)
        return;
    CorvaGUIToolkit::CHBoxLayout* layout = MakeTitleLayout(title, parts);
    if (QWidget* last = parts.value(6)) {
        layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(last);
    }
}

QWidget* CDefaultClientTitleAPI::GetMenuBar() const
{
    return m_pMenuBar.get();
}

}  // namespace Corvane
