#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "CorvaGUIToolkit/Label.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/FaceDataPublic.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui_SearchFaceContrastDlg.h"

namespace Corvane {

namespace {

const char kFaceContrastDlgLogger[] = "SearchFaceContrastDlg";
const char kUnmarkedThumbnail[] = "QLabel{ border: none;}";
const char kMarkedThumbnail[] = "QLabel{  border: 1px solid; border-color: rgb(213, 65, 65);}";

QString ContrastUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Empty unless the text is exactly in the format.
QString ContrastTimeText(const std::string& text, const QString& from, const QString& to)
{
    const QDateTime parsed = QDateTime::fromString(ContrastUtf8(text), from);
    return parsed.isValid() ? parsed.toString(to) : QString();
}

QString ContrastBirthDate(const std::string& text)
{
    const QDate parsed = QDate::fromString(ContrastUtf8(text), QStringLiteral("yyyy-MM-dd"));
    return parsed.isValid() ? parsed.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

CSearchFaceContrastDlg::CSearchFaceContrastDlg(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), ui(std::make_unique<Ui_SearchFaceContrastDlg>())
{
    m_pFaceData = new CFaceDataPublic(this);
    m_pFaceData->InitProvinceCityMap();
    ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    // The dialog only shows: it has no bottom bar.
    GetConfirmBtn()->parentWidget()->hide();
    for (int number = 1; number <= kShownMatches; ++number)
        connect(Thumbnail(number), &CorvaGUIToolkit::CLabel::SignalMouseClicked, this,
                &CSearchFaceContrastDlg::OnPicWndContrastFaceSelectChanged);
    resize(888, 635);
}

CSearchFaceContrastDlg::~CSearchFaceContrastDlg() = default;

void CSearchFaceContrastDlg::SetLoginCfg(const corvane::LoginParam& login)
{
    m_login = login;
}

void CSearchFaceContrastDlg::SetFaceContrastMatchStruct(const Rewindcore::FCImageInfo& result)
{
    m_result = result;
}

void CSearchFaceContrastDlg::SetPointPublic(CFaceDataPublic* vocabulary)
{
    if (vocabulary)
        m_pFaceData = vocabulary;
}

CorvaGUIToolkit::CLabel* CSearchFaceContrastDlg::Thumbnail(int number) const
{
    CorvaGUIToolkit::CLabel* const thumbnails[kShownMatches] = {ui->m_pFaceResultPic_1, ui->m_pFaceResultPic_2,
                                                               ui->m_pFaceResultPic_3, ui->m_pFaceResultPic_4,
                                                               ui->m_pFaceResultPic_5};
    return number >= 1 && number <= kShownMatches ? thumbnails[number - 1] : nullptr;
}

std::vector<QByteArray> CSearchFaceContrastDlg::DownloadPictures(const std::vector<std::string>& urls)
{
    return SmartPictureDetails::DownloadOnPool(this, &corvane::CSmartImageSearchController::DownloadPicture, m_login,
                                               urls);
}

void CSearchFaceContrastDlg::GetPicByUrl(std::string url)
{
    m_picBuffer = DownloadPictures({std::move(url)}).front();
}

void CSearchFaceContrastDlg::SetPicture(CorvaGUIToolkit::CLabel* label)
{
    if (!label)
        return;
    label->show();
    const QImage image = Foundry::OutsidePicture::Decode(m_picBuffer, kFaceContrastDlgLogger);
    if (image.isNull()) {
        FOUNDRY_LOG_DEBUG(kFaceContrastDlgLogger, "Load Image data failed.");
        return;
    }
    label->setPixmap(
        QPixmap::fromImage(image.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CSearchFaceContrastDlg::ShowFaceContrastResult()
{
    ClearAlarmPicBorder();
    for (int number = 1; number <= kShownMatches; ++number)
        Thumbnail(number)->hide();
    m_iSelectedMatch = 0;
    // The capture and the shown matches' pictures come in one wait.
    std::vector<std::string> urls{m_result.strCapturePicUrl};
    const std::size_t shown = std::min<std::size_t>(m_result.vecMatches.size(), kShownMatches);
    for (std::size_t i = 0; i < shown; ++i)
        urls.push_back(m_result.vecMatches[i].strLibPicUrl);
    const std::vector<QByteArray> pictures = DownloadPictures(urls);
    m_picBuffer = pictures.front();
    SetPicture(ui->m_pLabelSnapPic);
    for (std::size_t i = 0; i < shown; ++i) {
        m_picBuffer = pictures[i + 1];
        SetPicture(Thumbnail(int(i) + 1));
    }
    if (shown == 0)
        return;
    // Match 1's large picture is the one its thumbnail just got.
    m_picBuffer = pictures[1];
    SetPicture(ui->m_pConstractPic);
    ShowMatch(1);
}

void CSearchFaceContrastDlg::ShowImageInfor(int number)
{
    if (number < 1 || std::size_t(number) > m_result.vecMatches.size())
        return;
    GetPicByUrl(m_result.vecMatches[std::size_t(number) - 1].strLibPicUrl);
    SetPicture(ui->m_pConstractPic);
    ShowMatch(number);
}

void CSearchFaceContrastDlg::ShowMatch(int number)
{
    ShowMatchTexts(m_result.vecMatches[std::size_t(number) - 1]);
    ShowExtendInfo(number - 1);
}

void CSearchFaceContrastDlg::ShowMatchTexts(const Rewindcore::FCMatchInfo& match)
{
    ui->m_pLabelSnapTime->setText(ContrastTimeText(m_result.strCaptureTime, QStringLiteral("yyyy-MM-ddThh:mm:ss"),
                                              QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    ui->m_pLabelName->setText(ContrastUtf8(match.strName));
    // A keyword the device did not settle on shows nothing.
    ui->m_pLabelGender->setText(match.strGender == "male"     ? tr("Male")
                                : match.strGender == "female" ? tr("FeMale")
                                                              : QString());
    ui->m_pLabelBirthday->setText(ContrastBirthDate(match.strBirthDate));
    ui->m_pLabelProvince->setText(m_pFaceData->GetLocalName(match.iProvince, match.iCity));
    ui->m_pLabelCertificateType->setText(m_pFaceData->GetCertificateType(match.strCertificateType));
    ui->m_pLabelCertificateNumber->setText(ContrastUtf8(match.strCertificateNumber));
    ui->m_pLabelthresholdValue->setText(QString::number(match.iThreshold));
    ui->m_pLabelFaceLibraryName->setText(ContrastUtf8(match.strFaceLibName));
    ui->m_pLabelSimilarity->setText(ContrastUtf8(match.strSimilarity));
}

void CSearchFaceContrastDlg::ShowExtendInfo(int index)
{
    if (index < 0 || std::size_t(index) >= m_result.vecMatches.size())
        return;
    const std::vector<Rewindcore::FCCustomField>& fields = m_result.vecMatches[std::size_t(index)].vecCustomFields;
    // More than two fields: the labels stay as they were.
    if (fields.size() > 2)
        return;
    std::vector<const Rewindcore::FCCustomField*> shown;
    for (const Rewindcore::FCCustomField& field : fields) {
        if (field.bFlag)
            shown.push_back(&field);
    }
    QLabel* const captions[] = {ui->m_pLabelCustomFields1, ui->m_pLabelCustomFields2};
    QLabel* const values[] = {ui->m_pLabelCustomFieldsValue1, ui->m_pLabelCustomFieldsValue2};
    for (std::size_t pair = 0; pair < 2; ++pair) {
        const bool visible = pair < shown.size();
        captions[pair]->setVisible(visible);
        values[pair]->setVisible(visible);
        if (visible) {
            captions[pair]->setText(ContrastUtf8(shown[pair]->strName));
            values[pair]->setText(ContrastUtf8(shown[pair]->strValue));
        }
    }
}

void CSearchFaceContrastDlg::ClearAlarmPicBorder()
{
    for (int number = 1; number <= kShownMatches; ++number)
        Thumbnail(number)->setStyleSheet(QString::fromLatin1(kUnmarkedThumbnail));
}

void CSearchFaceContrastDlg::ClickedOKBtn()
{
    accept();
}

void CSearchFaceContrastDlg::OnPicWndContrastFaceSelectChanged()
{
    ClearAlarmPicBorder();
    for (int number = 1; number <= kShownMatches; ++number) {
        if (sender() == Thumbnail(number)) {
            m_iSelectedMatch = number;
            Thumbnail(number)->setStyleSheet(QString::fromLatin1(kMarkedThumbnail));
        }
    }
    ShowImageInfor(m_iSelectedMatch);
}

}  // namespace Corvane
