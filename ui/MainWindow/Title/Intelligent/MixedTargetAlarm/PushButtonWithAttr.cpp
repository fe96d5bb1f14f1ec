#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/PushButtonWithAttr.h"

namespace Corvane {

CPushButtonWithAttr::CPushButtonWithAttr(QWidget* parent) : QPushButton(parent)
{
    // The record travels by value through queued connections and signal spies
    // too, which find it by the name the signal is declared with.
    static const int s_iMetaType = qRegisterMetaType<CPushButtonWithAttr::AttrStruct>("CPushButtonWithAttr::AttrStruct");
    Q_UNUSED(s_iMetaType);
    connect(this, &QPushButton::clicked, this, &CPushButtonWithAttr::OnClicked);
}

CPushButtonWithAttr::~CPushButtonWithAttr() = default;

void CPushButtonWithAttr::SetAttribute(CPushButtonWithAttr::AttrStruct attr)
{
    m_struAttr = attr;
    SetSelectStatus(attr.bSelected);
}

void CPushButtonWithAttr::SetSelectStatus(bool selected)
{
    m_bSelected = selected;
    setChecked(selected);
}

// Qt has already flipped the checked state; the button's own state decides,
// so the two never drift apart.
void CPushButtonWithAttr::OnClicked()
{
    m_bSelected = !m_bSelected;
    setChecked(m_bSelected);
    m_struAttr.bSelected = m_bSelected;
    emit SignalClicked(m_struAttr);
}

}  // namespace Corvane
