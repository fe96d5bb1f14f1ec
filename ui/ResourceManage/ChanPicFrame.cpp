#include "ui/ResourceManage/ChanPicFrame.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/PublicClientController.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/Camera.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace chan_pic_frame {

const char* const kPlaceholder = "ChannelCapture/example_pic.png";

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace chan_pic_frame

namespace cpf = chan_pic_frame;

CChanPicFrame::CChanPicFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CChanPicFrame"));
    setWindowTitle(tr("CChanPicFrame"));
    resize(400, 300);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    grid->addWidget(m_pLabel, 0, 0);
    // Automatic connection: a report from the notification thread arrives queued.
    connect(this, &CChanPicFrame::SignalUpdateCameraState, this, &CChanPicFrame::OnUpdateCameraState);
}

CChanPicFrame::~CChanPicFrame()
{
    DisableParam();
}

void CChanPicFrame::SetParam(Foundry::CScopedRefptr<corvane::CCamera> camera)
{
    DisableParam();
    m_pCamera = std::move(camera);
    if (!m_pCamera)
        return;
    m_pCamera->RegisterObserver(this);
    const QString path = CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCapturePath());
    if (!cpf::FileExists(path) && m_pCamera->IsOnline())
        m_pCamera->AsynCapture();
    PaintChanPic();
}

bool CChanPicFrame::RefreshChanPic()
{
    return m_pCamera && m_pCamera->IsOnline() && m_pCamera->AsynCapture();
}

void CChanPicFrame::ShowChanPic()
{
    PaintChanPic();
}

void CChanPicFrame::DisableParam()
{
    if (!m_pCamera)
        return;
    m_pCamera->SyncUnregisterObserver(this);
    m_pCamera = nullptr;
}

void CChanPicFrame::UpdateCameraState(const corvane::ICameraObserver::Param& param)
{
    emit SignalUpdateCameraState(param.cameraID, param.kind);
}

void CChanPicFrame::OnUpdateCameraState(unsigned int /*idCamera*/, int enumState)
{
    if (enumState == corvane::ICameraObserver::kCaptureFinished)
        PaintChanPic();
}

void CChanPicFrame::PaintChanPic()
{
    if (!m_pCamera)
        return;
    QString path = CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCapturePath());
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const bool mayView = controller && controller->CheckCameraOperRight(UserPermission::Capture, m_pCamera->GetID(),
                                                                        m_pCamera->GetCameraName(), this);
    if (!mayView || !cpf::FileExists(path))
        path = CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(cpf::kPlaceholder));
    m_strShown = path;
    // Read afresh: the pixmap cache would give back the capture this one replaced.
    const QPixmap picture = QPixmap::fromImage(Corvane::OutsideFile::ReadPicture(path, corvane::loggers::kClient));
    m_pLabel->setPixmap(picture.isNull()
                            ? QPixmap()
                            : picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
