#pragma once

namespace Ui {
class CGuideDialogClass;
}

namespace Corvane {

// What the guide dialog's buttons do. Delegates and step pages show, hide
// and rename the dialog's buttons through the form; the dialog never does.
class CAbstractGuideDelegate
{
public:
    explicit CAbstractGuideDelegate(Ui::CGuideDialogClass* form) : m_pDialogUi(form) {}
    virtual ~CAbstractGuideDelegate() = default;
    CAbstractGuideDelegate(const CAbstractGuideDelegate&) = delete;
    CAbstractGuideDelegate& operator=(const CAbstractGuideDelegate&) = delete;

    virtual void Home() = 0;
    virtual void Previous() = 0;
    virtual void Next() = 0;
    // True closes the dialog as accepted, false as rejected.
    virtual bool Finished() = 0;

protected:
    Ui::CGuideDialogClass* m_pDialogUi;  // not owned; null for the step indicator
};

}  // namespace Corvane
