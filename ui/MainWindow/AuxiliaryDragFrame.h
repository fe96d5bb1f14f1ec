#pragma once

#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "ui/MainWindow/BaseDragFrame.h"

namespace Corvane {

class CAuxiliaryWindowTitle;

// A window of its own that holds tabs moved out of another window, or a
// page opened apart. It goes (and deletes itself) with its last tab, or when
// it is closed and every tab agreed. GUI thread.
class CAuxiliaryDragFrame : public CBaseDragFrame, public CorvaGUIToolkit::CWidgetSizeFactory
{
    Q_OBJECT

public:
    CAuxiliaryDragFrame(QWidget* parent, Qt::WindowFlags flags);

    bool CanCloseTab(unsigned int index) const override;
    void CloseTab(unsigned int index) override;
    // The tab scene's own setting stands.
    void UpdateTabDragEnable() override {}

    CAuxiliaryWindowTitle* GetAuxiliaryTitle() const { return m_pAuxiliaryTitle; }

private:
    CAuxiliaryWindowTitle* m_pAuxiliaryTitle;
};

}  // namespace Corvane
