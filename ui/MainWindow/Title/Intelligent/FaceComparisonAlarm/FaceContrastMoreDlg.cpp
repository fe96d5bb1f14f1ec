#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"

#include <QPushButton>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_FaceContrastMoreDlg.h"

namespace Corvane {

namespace face_contrast_more {

constexpr int kDialogWidth = 900;
constexpr int kDialogHeight = 640;
constexpr int kStampSize = 100;
constexpr int kStampX = 400;
constexpr int kMatchStampY = 290;
constexpr int kNoMatchStampY = 310;
constexpr char kLogger[] = "FaceContrastMoreDlg";
const char kMatchStamp[] = "border-image: url(:/Corvane/Icon/Images/Public/Icon/ContrastSuccessful100.png);";
const char kNoMatchStamp[] = "border-image:url(:/Corvane/Icon/Images/Public/Icon/ContrastFaile100.png);";
const char kEmptyPictureStyle[] = "border-image:url(:/Corvane/Icon/Images/Public/Icon/EmptyPicture.png);";
const char kEmptyPicture[] = ":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png";

QString Local(const std::string& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text);
}

QPixmap Fitted(const QPixmap& picture, const QLabel& label)
{
    return picture.scaled(label.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SetTextColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    label.setPalette(palette);
}

}  // namespace face_contrast_more

CFaceContrastMoreDlg::CFaceContrastMoreDlg(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_FaceContrastMoreDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    setFixedSize(face_contrast_more::kDialogWidth, face_contrast_more::kDialogHeight);
    m_pStamp = new QFrame(this);
    m_pStamp->setObjectName(QStringLiteral("m_pStamp"));
    m_pStamp->setFixedSize(face_contrast_more::kStampSize, face_contrast_more::kStampSize);
}

CFaceContrastMoreDlg::~CFaceContrastMoreDlg() = default;

void CFaceContrastMoreDlg::ClickedOKBtn()
{
    accept();
}

void CFaceContrastMoreDlg::ShowFaceContrastResult(const TwoFacePicsMoreInfo& info)
{
    ShowPictures(info);
    m_pUi->m_pLabelSnapTime->setText(tr("Snaped Time") + ":" + info.strTime);
    for (QLabel* label :
         {static_cast<QLabel*>(m_pUi->m_pLabelName), static_cast<QLabel*>(m_pUi->m_pLabelProvince),
          static_cast<QLabel*>(m_pUi->m_pLabelCertificateType), static_cast<QLabel*>(m_pUi->m_pLabelBirthday),
          static_cast<QLabel*>(m_pUi->m_pLabelCertificateNumber), static_cast<QLabel*>(m_pUi->m_pLabelthresholdValue),
          static_cast<QLabel*>(m_pUi->m_pLabelFaceLibraryName), m_pUi->m_pLabelPhone,
          static_cast<QLabel*>(m_pUi->m_pLabelGender), static_cast<QLabel*>(m_pUi->m_pLabelCustomFields1),
          static_cast<QLabel*>(m_pUi->m_pLabelCustomFields2), static_cast<QLabel*>(m_pUi->m_pLabelCustomFields3),
          static_cast<QLabel*>(m_pUi->m_pLabelCustomFields4), static_cast<QLabel*>(m_pUi->m_pLabelCity)})
        label->setVisible(info.bMatched);
    m_pUi->m_pLabelCamera->setText(tr("Camera") + ":" + info.strCamera);
    ShowResult(info);
    ShowPerson(info);
}

// A capture that does not decode shows the empty picture: the dialog is
// reused, and the previous result's face must not stand for this one.
void CFaceContrastMoreDlg::ShowPictures(const TwoFacePicsMoreInfo& info)
{
    using face_contrast_more::Fitted;
    QPixmap capture =
        QPixmap::fromImage(Foundry::OutsidePicture::Decode(info.byCapturePicture, face_contrast_more::kLogger));
    if (capture.isNull()) {
        FOUNDRY_LOG_DEBUG(face_contrast_more::kLogger, "loadFromData fail");
        capture = QPixmap(QLatin1String(face_contrast_more::kEmptyPicture));
    }
    m_pUi->m_pSnapPic->setPixmap(Fitted(capture, *m_pUi->m_pSnapPic));

    QPixmap library;
    if (info.bMatched)
        library =
            QPixmap::fromImage(Foundry::OutsidePicture::Decode(info.byLibraryPicture, face_contrast_more::kLogger));
    if (!library.isNull()) {
        m_pUi->m_pLableSimilarity->setText(tr("Similarity:"));
        m_pUi->m_pConstractPic->setPixmap(Fitted(library, *m_pUi->m_pConstractPic));
    } else {
        m_pUi->m_pConstractPic->clear();
        m_pUi->m_pConstractPic->setStyleSheet(QLatin1String(face_contrast_more::kEmptyPictureStyle));
    }
}

void CFaceContrastMoreDlg::ShowResult(const TwoFacePicsMoreInfo& info)
{
    using namespace face_contrast_more;
    const corvane::IntelAlarmInfoStruct& data = info.struIntelAlarmData;
    int stampY = kMatchStampY;
    if (info.bMatched) {
        m_pUi->m_pLableSimilarity->setText(tr("Similarity:"));
        m_pUi->m_pLableSimilarity->show();
        m_pUi->m_plabelSimi->setText(Local(data.strSimilarity) + "%");
        SetTextColour(*m_pUi->m_plabelSimi, Qt::green);
        m_pStamp->setStyleSheet(QLatin1String(kMatchStamp));
    } else {
        m_pUi->m_plabelSimi->setText(data.strResultText.empty() ? tr("Unrecognized") : Local(data.strResultText));
        SetTextColour(*m_pUi->m_plabelSimi, Qt::red);
        m_pUi->m_pLableSimilarity->hide();
        m_pStamp->setStyleSheet(QLatin1String(kNoMatchStamp));
        stampY = kNoMatchStampY;
    }
    m_pStamp->move(kStampX, stampY);
    m_pStamp->show();
    m_pStamp->raise();
}

void CFaceContrastMoreDlg::ShowPerson(const TwoFacePicsMoreInfo& info)
{
    using face_contrast_more::Local;
    const corvane::IntelAlarmInfoStruct& data = info.struIntelAlarmData;
    Ui_FaceContrastMoreDlg& ui = *m_pUi;
    ui.m_pLabelName->setText(tr("Name") + ":" + Local(data.strName));
    ui.m_pLabelGender->setText(tr("Gender") + ":" + Local(data.strGender));
    ui.m_pLabelProvince->setText(tr("Province") + ":" + Local(data.strProvince));
    ui.m_pLabelCity->setText(tr("City") + ":" + Local(data.strCity));
    ui.m_pLabelBirthday->setText(tr("Date of Birth") + ":" + Local(data.strBirthDate));
    ui.m_pLabelCertificateType->setText(tr("ID Type") + ":" + Local(data.strIDType));
    ui.m_pLabelCertificateNumber->setText(tr("ID No.") + ":" + Local(data.strIDNumber));
    ui.m_pLabelCustomFields1->setText(Local(data.strExtendInfo1));
    ui.m_pLabelCustomFields2->setText(Local(data.strExtendInfo2));
    ui.m_pLabelCustomFields3->setText(Local(data.strExtendInfo3));
    ui.m_pLabelCustomFields4->setText(Local(data.strExtendInfo4));
    ui.m_pLabelthresholdValue->setText(tr("Threshold") + ":" + Local(data.strThreshold));
    ui.m_pLabelFaceLibraryName->setText(tr("Face Picture Library Name") + ":" + Local(data.strLibraryName));
    ui.m_pLableAgeGroup->setText(data.strAgeGroup.empty() ? QString() : tr("Age Group") + ":" + Local(data.strAgeGroup));
    ui.m_pLableGlasses->setText(Local(data.strGlasses));
    ui.m_pLabelPhone->setText(tr("Phone number") + ":" + Local(data.strDescription2));
    ui.m_pLabelSmile->setText(Local(data.strSmile));
    ui.m_pLabelMask->setText(Local(data.strMask));
    ui.m_pLabelGenderSnap->setText(tr("Gender:") + " " + Local(data.strSnapGender));
}

}  // namespace Corvane
