#include "ui/CorvaApplication/DefaultClientMainWindowAPI.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

namespace {

constexpr int kTitleBar = 1;
constexpr int kTabBarFrame = 2;
constexpr int kPageStack = 3;
constexpr int kTitleBarBottom = 29;

}  // namespace

void CDefaultClientMainWindowAPI::LayoutMainWindow(QWidget* window, const QMap<int, QWidget*>& parts, SystemType type)
{
    if (!window)
        return;
    if (type == ClientPages) {
        LayoutClientPages(window, parts);
        return;
    }
    // The title bar alone, placed by hand over the disabled grid.
    if (m_pGridLayout)
        m_pGridLayout->setEnabled(false);
    if (QWidget* title = parts.value(kTitleBar))
        title->setGeometry(QRect(QPoint(1, 0), QPoint(window->width() - 2, kTitleBarBottom)));
    for (int key : {kTabBarFrame, kPageStack}) {
        if (QWidget* part = parts.value(key))
            part->hide();
    }
    if (type != PortalisSystem)
        return;
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->MovePortalisSystemWindow(
            QRect(QPoint(1, kTitleBarBottom + 1), QPoint(window->width() - 2, window->height() + 35)));
}

void CDefaultClientMainWindowAPI::LayoutClientPages(QWidget* window, const QMap<int, QWidget*>& parts)
{
    // Back from the access-control client: the parts are in the grid already
    // and the caller shows them again.
    if (m_pGridLayout) {
        m_pGridLayout->setEnabled(true);
        return;
    }
    m_pGridLayout = new QGridLayout(window);
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(1, 0, 1, 1);
    if (QWidget* title = parts.value(kTitleBar))
        m_pGridLayout->addWidget(title, 0, 1);
    if (QWidget* tabBar = parts.value(kTabBarFrame))
        m_pGridLayout->addWidget(tabBar, 1, 1);
    if (QWidget* pages = parts.value(kPageStack))
        m_pGridLayout->addWidget(pages, 2, 0, 1, 2);
}

void CDefaultClientMainWindowAPI::LayoutAuxiliaryWindow(QWidget* window, const QMap<int, QWidget*>& parts)
{
    if (!window)
        return;
    auto* layout = new QVBoxLayout(window);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 0, 1, 1);
    for (int key : {kTitleBar, kTabBarFrame, kPageStack}) {
        if (QWidget* part = parts.value(key))
            layout->addWidget(part, 0);
    }
}

}  // namespace Corvane
