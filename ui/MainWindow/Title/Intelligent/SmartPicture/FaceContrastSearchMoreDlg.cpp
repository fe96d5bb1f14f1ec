#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <initializer_list>
#include <utility>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/FaceDataPublic.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceConstrastMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui_FaceContrastSearchMoreDlg.h"

namespace Corvane {

namespace {

const char kMoreDlgLogger[] = "FaceContrastSearchMoreDlg";
const char kMoreDlgContext[] = "CFaceContrastSearchMoreDlg";
const char kEmptyPictureStyle[] = "border-image:url(:/Corvane/Icon/Images/Public/Icon/EmptyPicture.png);";

#define MORE_DLG_TR(text) QT_TRANSLATE_NOOP("CFaceContrastSearchMoreDlg", text)

using MoreKeywordTable = std::initializer_list<std::pair<const char*, const char*>>;

const MoreKeywordTable kMoreGenderTexts{
    {"unknown", MORE_DLG_TR("Unknown")}, {"male", MORE_DLG_TR("Male")}, {"female", MORE_DLG_TR("Female")}};
const MoreKeywordTable kMoreGlassesTexts{{"unknown", MORE_DLG_TR("Unknown")},
                                 {"yes", MORE_DLG_TR("Wear Glasses")},
                                 {"no", MORE_DLG_TR("Not wear Glasses")},
                                 {"sunglasses", MORE_DLG_TR("With Sunglasses")}};
const MoreKeywordTable kMoreSmileTexts{{"unknown", MORE_DLG_TR("Unknown")},
                               {"yes", MORE_DLG_TR("Smiling")},
                               {"no", MORE_DLG_TR("No Facial Expression")}};
const MoreKeywordTable kMoreMaskTexts{{"unknown", MORE_DLG_TR("Unknown")},
                              {"yes", MORE_DLG_TR("With Gauze Mask")},
                              {"no", MORE_DLG_TR("No Gauze Mask")}};

QString MoreTr(const char* text)
{
    return QCoreApplication::translate(kMoreDlgContext, text);
}

// Exact, case-sensitive; empty for a keyword outside the table.
QString MoreKeywordText(const MoreKeywordTable& table, const QString& keyword)
{
    for (const auto& [word, text] : table) {
        if (keyword == QLatin1String(word))
            return MoreTr(text);
    }
    return QString();
}

QString MoreCaptioned(const char* caption, const QString& value)
{
    return MoreTr(caption) + ":" + value;
}

// Leaves the label as it was when the bytes do not decode.
bool ShowMorePicture(QLabel& label, const unsigned char* bytes, unsigned int length)
{
    const QImage image = Foundry::OutsidePicture::Decode(bytes, length, kMoreDlgLogger);
    if (image.isNull()) {
        FOUNDRY_LOG_DEBUG(kMoreDlgLogger, "loadFromData fail");
        return false;
    }
    label.setPixmap(QPixmap::fromImage(image.scaled(label.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return true;
}

// Shared by every details dialog; rebuilt by each, on the GUI thread.
CFaceDataPublic& MoreDlgFaceData()
{
    static CFaceDataPublic vocabulary;
    return vocabulary;
}

}  // namespace

CFaceContrastSearchMoreDlg::CFaceContrastSearchMoreDlg(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), ui(std::make_unique<Ui_FaceContrastSearchMoreDlg>())
{
    ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    setFixedSize(900, 640);
    m_listCustomFieldLabels = {ui->m_pLabelCustomFields1, ui->m_pLabelCustomFields2, ui->m_pLabelCustomFields3,
                               ui->m_pLabelCustomFields4};
    // Built in the language loaded now.
    MoreDlgFaceData().InitProvinceCityMap();
}

CFaceContrastSearchMoreDlg::~CFaceContrastSearchMoreDlg() = default;

void CFaceContrastSearchMoreDlg::ClickedOKBtn()
{
    accept();
}

void CFaceContrastSearchMoreDlg::ShowPictures(const FaceConstrastMoreInfo& info)
{
    ShowMorePicture(*ui->m_pSnapPic, info.pCapturePicture, info.uCapturePictureLen);
    if (!ShowMorePicture(*ui->m_pConstractPic, info.pLibPicture, info.uLibPictureLen)) {
        ui->m_pConstractPic->clear();
        ui->m_pConstractPic->setStyleSheet(QString::fromLatin1(kEmptyPictureStyle));
    }
}

void CFaceContrastSearchMoreDlg::ShowFaceContrastResult(const FaceConstrastMoreInfo& info)
{
    ShowPictures(info);
    const CFaceDataPublic& places = MoreDlgFaceData();
    const int province = info.strProvince.toInt();
    const int city = info.strCity.toInt();
    ui->m_pLabelSnapTime->setText(MoreCaptioned(MORE_DLG_TR("Snaped Time"), info.strCaptureTime));
    ui->m_pLableSimilarity->setText(MoreCaptioned(MORE_DLG_TR("Similarity"), info.strSimilarity));
    ui->m_pLabelCamera->setText(MoreTr(MORE_DLG_TR("Camera:")) + info.strCameraName);
    ui->m_pLabelName->setText(MoreCaptioned(MORE_DLG_TR("Name"), info.strName));
    ui->m_pLabelGender->setText(MoreCaptioned(MORE_DLG_TR("Gender"), MoreKeywordText(kMoreGenderTexts, info.strPersonGender)));
    ui->m_pLabelProvince->setText(MoreCaptioned(MORE_DLG_TR("Province"), places.GetProvinceName(province)));
    ui->m_pLabelCity->setText(MoreCaptioned(MORE_DLG_TR("City"), places.GetCityName(province, city)));
    ui->m_pLabelBirthday->setText(MoreCaptioned(MORE_DLG_TR("Date of Birth"), info.strBirthDate));
    ui->m_pLabelCertificateType->setText(
        MoreCaptioned(MORE_DLG_TR("ID Type"), places.GetCertificateType(info.strCertificateType.toStdString())));
    ui->m_pLabelCertificateNumber->setText(MoreCaptioned(MORE_DLG_TR("ID No."), info.strCertificateNumber));
    ui->m_pLabelthresholdValue->setText(MoreCaptioned(MORE_DLG_TR("Threshold"), info.strThreshold));
    ui->m_pLabelFaceLibraryName->setText(MoreCaptioned(MORE_DLG_TR("Face Picture Library Name"), info.strFaceLibName));
    // The age groups read as on the search pages.
    const CDataTransPublic& attributes = *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    ui->m_pLableAgeGroup->setText(attributes.GetAgeGroupTrans(info.strAgeGroup.toStdString()));
    ui->m_pLableAgeGroup->setHidden(info.strAgeGroup.isEmpty());
    ui->m_pLableGlasses->setText(MoreKeywordText(kMoreGlassesTexts, info.strGlass));
    ui->m_pLableGlasses->setHidden(info.strGlass.isEmpty());
    ui->m_pLabelPhone->setText(MoreCaptioned(MORE_DLG_TR("Phone number"), info.strPhone));
    ui->m_pLabelGenderSnap->setText(MoreTr(MORE_DLG_TR("Gender: ")) + MoreKeywordText(kMoreGenderTexts, info.strGender));
    ui->m_pLabelGenderSnap->setHidden(info.strGender.isEmpty());
    ui->m_pLabelSmile->setText(MoreKeywordText(kMoreSmileTexts, info.strSmile));
    ui->m_pLabelMask->setText(MoreKeywordText(kMoreMaskTexts, info.strMask));
    ShowCustomFields(info);
}

void CFaceContrastSearchMoreDlg::ShowCustomFields(const FaceConstrastMoreInfo& info)
{
    for (int i = 0; i < m_listCustomFieldLabels.size(); ++i) {
        QLabel* label = m_listCustomFieldLabels[i];
        const bool hasRecord = i < info.vecCustomFields.size();
        const Rewindcore::FCCustomField* field = hasRecord ? &info.vecCustomFields[i] : nullptr;
        if (!field || !field->bFlag || field->strName.empty()) {
            label->hide();
            continue;
        }
        label->setText(QString::fromStdString(field->strName + ": " + field->strValue));
        label->show();
    }
}

}  // namespace Corvane
