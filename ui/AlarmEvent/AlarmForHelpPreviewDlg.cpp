#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "libFoundry/Log.h"

namespace Corvane {

namespace {

const char kHelpCallLogger[] = "AlarmForHelp";
const QSize kNoticeSize(420, 160);

}  // namespace

AlarmForHelpPreviewDlg::AlarmForHelpPreviewDlg(CAlarmModel* /*pAlarmModel*/, QWidget* parent) : CBaseDialog(parent)
{
    setObjectName(QStringLiteral("AlarmForHelpPreviewDlg"));
    SetTitle(tr("Help Call"));
    SetCloseBtnVisible(true);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    auto* notice = new QLabel(tr("Help calls are not available in this version."), GetSetUpUiWidget());
    notice->setObjectName(QStringLiteral("m_pUnavailableLabel"));
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
    // A size of its own, so that it is centred as it will show.
    resize(kNoticeSize);
}

void AlarmForHelpPreviewDlg::SetWndNormal()
{
    showNormal();
}

void AlarmForHelpPreviewDlg::SetPreview(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice,
                                        unsigned int uCameraID, const QString& qstrCIDCode)
{
    FOUNDRY_LOG_INFO(kHelpCallLogger, "Help call %u of device %s (camera %u, CID %s) is not handled in this version.",
                     uAlarmIndex, guidDevice.c_str(), uCameraID, qstrCIDCode.toUtf8().constData());
}

void AlarmForHelpPreviewDlg::SetTimeout(const corvane::StrGUID& guidDevice)
{
    FOUNDRY_LOG_INFO(kHelpCallLogger, "Device %s ended its help call.", guidDevice.c_str());
}

}  // namespace Corvane
