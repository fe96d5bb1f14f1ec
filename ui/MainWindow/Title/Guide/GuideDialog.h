#pragma once

#include <functional>
#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"

namespace Corvane {

class CAbstractGuideDelegate;

// The modal set-up wizard: a page stack and a bar of buttons whose meaning
// its one delegate decides. Type 1 is the alarm-host guide, any other type
// the general guide. GUI thread.
class CGuideDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kAlarmHostGuide = 1;

    CGuideDialog(QWidget* parent, int type);
    ~CGuideDialog() override;

    int GetGuideType() const { return m_iGuideType; }
    CAbstractGuideDelegate* GetDelegate() const { return m_pDelegate.get(); }
    Ui::CGuideDialogClass& GetForm() { return m_ui; }

protected:
    using DelegateMaker = std::function<std::unique_ptr<CAbstractGuideDelegate>(Ui::CGuideDialogClass*)>;
    // For a host that installs a delegate of its own; the type is only kept.
    CGuideDialog(QWidget* parent, int type, const DelegateMaker& makeDelegate);

private slots:
    void OnHome();
    void OnPrevious();
    void OnNext();
    void OnFinished();

private:
    Ui::CGuideDialogClass m_ui;
    std::unique_ptr<CAbstractGuideDelegate> m_pDelegate;
    int m_iGuideType;
};

}  // namespace Corvane
