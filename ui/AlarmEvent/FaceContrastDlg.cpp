#include "ui/AlarmEvent/FaceContrastDlg.h"

#include <QDateTime>
#include <QPushButton>
#include <QStringList>

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/AlarmEvent/AlarmEventShared.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPictureController.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui_FaceContrastDlg.h"

namespace Corvane {

namespace {

constexpr char kFacePictureStyle[] = "background-color: rgb(225, 225, 225);";
constexpr unsigned int kNoCloudChannel = 0xFFFFFFFFu;

QString Captioned(const QString& caption, const std::string& value)
{
    return caption + QStringLiteral(":") + CorvaGUIToolkit::ConvertToUnicode(value);
}

// The storage server that records the camera keeps its pictures; -1 when
// none does, and the pictures then cannot be fetched.
int PictureLogin(const corvane::ICamera& camera)
{
    const ChannelCopy channel = CopyCameraChannel(camera);
    corvane::AbstractMarbDeviceStruct server;
    return channel && FindStorageServer(*channel, server) ? server.UserID : -1;
}

}  // namespace

CFaceContrastDlg::CFaceContrastDlg(CAlarmModel* model, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_FaceContrastDlg>()), m_pAlarmModel(model)
{
    qRegisterMetaType<corvane::IntelAlarmInfoStruct>("IntelAlarmInfoStruct");
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    resize(900, 640);
    for (CAlarmPictureWnd* picture : {m_pUi->m_pSnapPic, m_pUi->m_pConstractPic}) {
        picture->SetPicStyleSheet(QString::fromLatin1(kFacePictureStyle));
        picture->SetPictureScaleOrigin(true);
    }
}

CFaceContrastDlg::~CFaceContrastDlg() = default;

void CFaceContrastDlg::ShowFaceContrastResult(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(index.data(AlarmRoleTime).toUInt()));
    m_pUi->m_pLabelSnapTime->setText(tr("Snaped Time") + QStringLiteral(":") +
                                     time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    const QVariant intel = index.data(AlarmRoleIntelInfo);
    if (!intel.canConvert<corvane::IntelAlarmInfoStruct>())
        return;
    const corvane::IntelAlarmInfoStruct record = intel.value<corvane::IntelAlarmInfoStruct>();
    if (record.strSimilarity.empty() || record.strSimilarity == "0")
        m_pUi->m_pLableSimilarity->setText(tr("No Match Result."));
    else
        m_pUi->m_pLableSimilarity->setText(Captioned(tr("Similarity"), record.strSimilarity) + QStringLiteral("%"));
    m_pUi->m_pSnapPic->SetPictureRectToCut(record.struPicRect);
    m_pUi->m_pLabelName->setText(Captioned(tr("Name"), record.strName));
    m_pUi->m_pLabelGender->setText(Captioned(tr("Gender"), record.strGender));
    m_pUi->m_pLabelProvince->setText(Captioned(tr("Province"), record.strProvince));
    m_pUi->m_pLabelBirthday->setText(Captioned(tr("Date of Birth"), record.strBirthDate));
    m_pUi->m_pLabelCertificateType->setText(Captioned(tr("ID Type"), record.strIDType));
    m_pUi->m_pLabelCertificateNumber->setText(Captioned(tr("ID No."), record.strIDNumber));
    m_pUi->m_pLabelCustomFields1->setText(CorvaGUIToolkit::ConvertToUnicode(record.strExtendInfo1));
    m_pUi->m_pLabelCustomFields2->setText(CorvaGUIToolkit::ConvertToUnicode(record.strExtendInfo2));
    m_pUi->m_pLabelthresholdValue->setText(
        Captioned(tr("Threshold"), record.strThreshold == "0" ? std::string() : record.strThreshold));
    m_pUi->m_pLabelFaceLibraryName->setText(Captioned(tr("Face Picture Library Name"), record.strLibraryName));
    m_bShowName = !record.strName.empty();
    UpdateAlarmPic(index.data(AlarmRoleLinkCamera).toUInt(), index.data(AlarmRolePictureUrl).toString());
    m_pUi->m_pLabelName->setVisible(m_bShowName);
    m_pUi->m_pLabelGender->setVisible(m_bShowName);
}

void CFaceContrastDlg::UpdateAlarmPic(unsigned int cameraId, QString picUrls)
{
    m_pUi->m_pSnapPic->SetShowConfig();
    m_pUi->m_pConstractPic->SetShowConfig();
    CPublicClientController* client = AlarmEventShared::Controller();
    const corvane::ICamera* camera = client ? client->GetICameraByID(cameraId) : nullptr;
    if (!camera)
        return;
    if (picUrls.isEmpty()) {
        m_pUi->m_pSnapPic->SetShowTip(QString());
        m_pUi->m_pConstractPic->SetShowTip(QString());
        return;
    }
    const int login = PictureLogin(*camera);
    const QStringList urls = picUrls.split(QStringLiteral("##"), Qt::KeepEmptyParts);
    m_pUi->m_pSnapPic->SetAlarmParameter(login, CorvaGUIToolkit::ConvertFromUnicode(urls.at(0)), kNoCloudChannel);
    if (urls.size() > 1 && !urls.at(1).isEmpty()) {
        m_pUi->m_pConstractPic->SetAlarmParameter(login, CorvaGUIToolkit::ConvertFromUnicode(urls.at(1)),
                                                  kNoCloudChannel);
    } else {
        m_pUi->m_pLableSimilarity->setText(tr("No Match Result."));
        m_pUi->m_pConstractPic->SetShowTip(QString());
    }
}

void CFaceContrastDlg::ClickedOKBtn()
{
    hide();
}

}  // namespace Corvane
