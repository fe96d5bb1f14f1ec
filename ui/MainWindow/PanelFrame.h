#pragma once

#include <memory>

#include <QFrame>
#include <QPointer>

#include "ui/MainWindow/ControlPanelManagerPointer.h"

namespace Ui {
class CPanelFrameClass;
}

// The control panel's pictures live in this static library: registered on
// first use by whatever shows them.
void InitControlPanelResources();

namespace Corvane {

class COperationPanelFrameLayout;
class CPanelFrameLayout;
class CPanelItemLabel;
class IControlPanelManager;

// The built-in control-panel home frame: a scrollable page with the
// operation section (paged grid) above the management section. A tile click
// opens its page through the control-panel manager. Both grids are built
// when the manager is attached and laid out again each time the frame is
// shown. GUI thread.
class CPanelFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CPanelFrame(QWidget* parent = nullptr);
    ~CPanelFrame() override;

    // Attaches the manager once; a later call does nothing.
    void SetControlPanelManager(IControlPanelManager* manager);

    COperationPanelFrameLayout* GetOperationLayout() const { return m_pOperationLayout; }
    CPanelFrameLayout* GetManagementLayout() const { return m_pManagementLayout; }
    // The tile last clicked or entered; null when there is none or it is gone.
    CPanelItemLabel* GetCurrentItem() const;

signals:
    void SignalDescriptionChanged(QString strDescription);

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void OnItemClicked(CPanelItemLabel* pItem);
    void OnItemEnter(CPanelItemLabel* pItem);
    void OnClearPanel();

private:
    void ConnectGrid(CPanelFrameLayout* grid);
    void UnselectCurrentItem();

    std::unique_ptr<Ui::CPanelFrameClass> m_pUi;
    // The grids rebuild their tiles: a tile may go while it is current.
    QPointer<CPanelItemLabel> m_pCurrentItem;
    CControlPanelManagerPointer m_manager;
    COperationPanelFrameLayout* m_pOperationLayout = nullptr;
    CPanelFrameLayout* m_pManagementLayout = nullptr;
};

}  // namespace Corvane
