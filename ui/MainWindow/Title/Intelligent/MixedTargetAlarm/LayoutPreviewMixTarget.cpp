#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/LayoutPreviewMixTarget.h"

#include <QLayout>

#include "ui_LayoutPreviewMixTarget.h"

namespace Corvane {

CLayoutPreviewMixTarget::CLayoutPreviewMixTarget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_LayoutPreviewMixTarget>())
{
    m_pUi->setupUi(this);
    // The height is set from the width alone; the captions' sizes must not hold it up.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

CLayoutPreviewMixTarget::~CLayoutPreviewMixTarget() = default;

void CLayoutPreviewMixTarget::ShowMultiLiveView(bool multi)
{
    m_pUi->label_LiveView->setVisible(multi);
}

void CLayoutPreviewMixTarget::ShowHuman(bool show)
{
    m_pUi->frameH->setVisible(show);
}

void CLayoutPreviewMixTarget::ShowVehicle(bool show)
{
    m_pUi->frameV->setVisible(show);
}

void CLayoutPreviewMixTarget::ShowFace(bool show)
{
    m_pUi->frameF->setVisible(show);
}

// The console's proportions: 408 wide to 240 high.
void CLayoutPreviewMixTarget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setFixedHeight(width() * 240 / 408);
}

}  // namespace Corvane
