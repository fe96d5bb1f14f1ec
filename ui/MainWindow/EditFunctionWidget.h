#pragma once

// The dialog in which the user chooses the operation pages the client offers;
// confirming a change stores the choices and makes the offer be re-read.

#include <array>
#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class CEditFunctionWidget;
}

namespace Corvane {

// Makes the pictures of the dialog and of its page known to Qt's resource
// system: the library is static, so its resources are registered by hand.
// Any number of calls; GUI thread.
void InitEditFunctionImages();

// One check box per page the control-panel manager may hide, checked when the
// page was offered as the dialog opened. Only the boxes of installed pages
// are shown. Cancelling stores nothing. GUI thread.
class CEditFunctionWidget : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEditFunctionWidget(QWidget* parent = nullptr);
    ~CEditFunctionWidget() override;

    // Takes the manager's current decisions as the initial states and checks
    // the boxes after them.
    void Init();
    // True when any box, hidden ones included, differs from its initial state.
    bool IsChanged() const;
    // Stores the choices; true only when every store made succeeded.
    bool SetCheckStateToConfig();

signals:
    void SignalEditCommonFunction();

public slots:
    // The confirm button: stores and announces a change, then closes.
    void OnEditCommonFunction();

private:
    void FocusFirstShownBox();

    std::unique_ptr<Ui::CEditFunctionWidget> m_pUi;
    std::array<bool, 28> m_arrInitialStates{};
};

}  // namespace Corvane
