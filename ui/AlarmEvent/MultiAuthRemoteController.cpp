#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Corvane {

namespace {

const QSize kDoorNoticeSize(420, 160);

}  // namespace

CMultiAuthRemoteController::CMultiAuthRemoteController(QWidget* parent) : CBaseDialog(parent)
{
    setObjectName(QStringLiteral("CMultiAuthRemoteController"));
    SetTitle(tr("Door Request"));
    SetCloseBtnVisible(true);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    auto* notice = new QLabel(tr("Door requests are not available in this version."), GetSetUpUiWidget());
    notice->setObjectName(QStringLiteral("m_pUnavailableLabel"));
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
    // A size of its own, so that it is centred as it will show.
    resize(kDoorNoticeSize);
}

}  // namespace Corvane
