#include "ui/MainWindow/PanelFrame.h"

#include <QScreen>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/MainWindow/OperationPanelFrameLayout.h"
#include "ui/MainWindow/PanelItemLabel.h"
#include "ui_PanelFrame.h"

void InitControlPanelResources()
{
    Q_INIT_RESOURCE(ControlPanel);
}

namespace Corvane {

namespace {

using corvane::loggers::kMainWindow;
// Two rows of tiles of the least height, and the page row.
constexpr int kOperationFrameHeight = 270;
constexpr int kOperationRows = CPanelFrameLayout::kCellsPerPage / CPanelFrameLayout::kColumns;

}  // namespace

CPanelFrame::CPanelFrame(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::CPanelFrameClass>())
{
    InitControlPanelResources();
    m_pUi->setupUi(this);
    if (const QScreen* holder = screen())
        m_pUi->scrollArea->resize(holder->geometry().size());
    m_pUi->m_pOperationFrame->setFixedHeight(kOperationFrameHeight);
    if (auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(controller, &CPublicClientController::ClearPanel, this, &CPanelFrame::OnClearPanel);
}

CPanelFrame::~CPanelFrame() = default;

CPanelItemLabel* CPanelFrame::GetCurrentItem() const
{
    return m_pCurrentItem.data();
}

void CPanelFrame::SetControlPanelManager(IControlPanelManager* manager)
{
    if (!manager || manager == m_manager.Get())
        return;
    // The grids are the first manager's; a second one has nowhere to go.
    if (m_pOperationLayout) {
        FOUNDRY_LOG_WARN(kMainWindow, "The control panel keeps the manager it was given first.");
        return;
    }
    m_manager = CControlPanelManagerPointer(manager);
    m_pUi->m_pOperationLabel->setText(manager->GetOperationPanelName());
    m_pUi->m_pManagementLabel->setText(manager->GetManagermentPanelName());

    m_pOperationLayout =
        new COperationPanelFrameLayout(IControlPanelManager::OperationView, manager, m_pUi->m_pOperationFrame);
    m_pOperationLayout->InitLayout();
    ConnectGrid(m_pOperationLayout);
    // Tiles taller than the least height, for their texts, take the section taller too.
    const int taller = m_pOperationLayout->GetTileHeight() - CPanelItemLabel::kHeight;
    m_pUi->m_pOperationFrame->setFixedHeight(kOperationFrameHeight + kOperationRows * taller);

    m_pManagementLayout =
        new CPanelFrameLayout(IControlPanelManager::ManagementView, manager, m_pUi->m_pManagementFrame);
    m_pManagementLayout->InitLayout();
    ConnectGrid(m_pManagementLayout);
}

void CPanelFrame::ConnectGrid(CPanelFrameLayout* grid)
{
    connect(grid, &CPanelFrameLayout::SignalItemClicked, this, &CPanelFrame::OnItemClicked);
    connect(grid, &CPanelFrameLayout::SignalItemEnter, this, &CPanelFrame::OnItemEnter);
}

void CPanelFrame::showEvent(QShowEvent* event)
{
    if (m_pOperationLayout)
        m_pOperationLayout->InitLayout();
    if (m_pManagementLayout)
        m_pManagementLayout->InitLayout();
    UnselectCurrentItem();
    QFrame::showEvent(event);
}

void CPanelFrame::OnItemClicked(CPanelItemLabel* pItem)
{
    if (!pItem)
        return;
    pItem->SetSelect(true);
    m_pCurrentItem = pItem;
    const QString frameID = pItem->GetFrameID();
    const QString pluginPID = pItem->GetPluginPID();
    FOUNDRY_LOG_DEBUG(kMainWindow, "Control panel opens page '%s' of '%s'", qUtf8Printable(frameID),
                      qUtf8Printable(pluginPID));
    if (IControlPanelManager* manager = m_manager.Get())
        manager->ShowOperatorView(frameID, pluginPID);
}

void CPanelFrame::OnItemEnter(CPanelItemLabel* pItem)
{
    UnselectCurrentItem();
    m_pCurrentItem = pItem;
}

void CPanelFrame::OnClearPanel()
{
    m_pCurrentItem.clear();
}

void CPanelFrame::UnselectCurrentItem()
{
    if (m_pCurrentItem)
        m_pCurrentItem->SetSelect(false);
}

}  // namespace Corvane
