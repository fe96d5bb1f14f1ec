// The comparison card: both faces, the result icon on their seam, and the
// similarity, person, library, time and camera lines.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include <QResizeEvent>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_TwoFacePicsWidget.h"

// Resources are named at global scope.
static void InitFaceComparisonCardResources()
{
    Q_INIT_RESOURCE(FaceComparisonCards);
}

namespace Corvane {

namespace {

const char kTwoFaceMatchStyle[] = "border-image: url(:/Corvane/Icon/Images/Public/Icon/ContrastSuccessful60.png);";
const char kTwoFaceNoMatchStyle[] = "border-image:url(:/Corvane/Icon/Images/Public/Icon/ContrastFaile60.png);";
constexpr int kTwoFaceIconSize = 60;
constexpr int kTwoFaceChineseLanguage = 1;
const corvane::AlarmPictureRect kTwoFaceWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

void SetTwoFaceTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A picture that is missing or does not decode leaves the window empty rather
// than showing the previous alarm's face under this alarm's texts.
void ShowTwoFacePicture(CAlarmPictureWnd* window, const corvane::AlarmPictureBufferInfo& picture)
{
    if (!picture.HasPicture() ||
        !window->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.pPicBuffer), picture.nPicLen,
                                     kTwoFaceWholePicture))
        window->SetShowTip(QString());
}

QByteArray TwoFaceStoredPicture(const CAlarmPictureWnd* window)
{
    unsigned int length = 0;
    const unsigned char* bytes = window->GetPicBuffer(length);
    return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(length)) : QByteArray();
}

// "Label:value", or nothing when there is no value.
QString TwoFaceLabelled(const QString& label, const std::string& value)
{
    return value.empty() ? QString() : label + ":" + CorvaGUIToolkit::ConvertToUnicode(value);
}

bool IsTwoFaceChineseClient()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kTwoFaceChineseLanguage;
}

}  // namespace

CTwoFacePicsWidget::CTwoFacePicsWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CTwoFacePicsWidget>())
{
    InitFaceComparisonCardResources();
    m_pUi->setupUi(this);
    for (CAlarmPictureWnd* window : {m_pUi->m_pFaceResultPic_1, m_pUi->m_pFaceResultPic_2}) {
        window->SetShowTip(QString());
        window->SetPictureScaleOrigin(true);
    }
    connect(m_pUi->btnMore, &QPushButton::clicked, this, &CTwoFacePicsWidget::SignalBtnMoreClick);
    m_pUi->frame->hide();
    m_pUi->btnMore->hide();
    m_pResultIcon = new QFrame(this);
    m_pResultIcon->setFixedSize(kTwoFaceIconSize, kTwoFaceIconSize);
    m_pResultIcon->hide();
    m_pUi->m_pFaceResultPic_1->installEventFilter(this);
}

CTwoFacePicsWidget::~CTwoFacePicsWidget() = default;

void CTwoFacePicsWidget::ShowMultiFacePics(unsigned int /*cameraId*/,
                                           const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                                           const corvane::IntelAlarmInfoStruct& data, const QString& timeText,
                                           const QString& cameraText)
{
    m_struMoreInfo.struIntelAlarmData = IntelAlarmDataWithoutTargetPictures(data);
    m_struMoreInfo.strTime = timeText;
    m_struMoreInfo.strCamera = cameraText;
    m_pUi->m_pLable_Camera->SetFullText(tr("Camera") + ":" + cameraText);
    m_nPicCount = int(pictures.size());
    m_pUi->m_pLable_Time->setText(timeText.isEmpty() ? QString() : tr("Snaped Time") + ":" + timeText);

    if (m_nPicCount >= 1)
        ShowTwoFacePicture(m_pUi->m_pFaceResultPic_1, pictures[0]);
    else
        m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    if (m_nPicCount >= 2)
        ShowTwoFacePicture(m_pUi->m_pFaceResultPic_2, pictures[1]);
    else
        m_pUi->m_pFaceResultPic_2->SetShowTip(QString());

    if (IsTwoFaceChineseClient())
        m_pUi->btnMore->show();
    ShowResultState();
    ShowSimilarity();
    ShowPersonTexts();
    m_bHasPicture = true;
}

void CTwoFacePicsWidget::ClearAlarmPics()
{
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_bHasPicture = false;
}

TwoFacePicsMoreInfo CTwoFacePicsWidget::GetMoreInfo()
{
    m_struMoreInfo.byCapturePicture = TwoFaceStoredPicture(m_pUi->m_pFaceResultPic_1);
    m_struMoreInfo.byLibraryPicture = TwoFaceStoredPicture(m_pUi->m_pFaceResultPic_2);
    return m_struMoreInfo;
}

void CTwoFacePicsWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_nPicCount == 1) {
        m_pUi->m_pFaceResultPic_2->setStyleSheet("border-image:white;");
        SetTwoFaceTextColour(m_pUi->m_pLabel_Similar, Qt::red);
        m_pResultIcon->setStyleSheet(kTwoFaceNoMatchStyle);
        m_pUi->m_pFaceResultPic_2->SetEmpityPicture();
    } else if (m_nPicCount >= 2) {
        SetTwoFaceTextColour(m_pUi->m_pLabel_Similar, Qt::green);
        m_pResultIcon->setStyleSheet(kTwoFaceMatchStyle);
    }
    PlaceResultIcon();
}

bool CTwoFacePicsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_pFaceResultPic_1 && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceResultIcon();
    return QFrame::eventFilter(watched, event);
}

// An alarm without pictures has no result: nothing of the previous alarm's
// result may stay on the card.
void CTwoFacePicsWidget::ShowResultState()
{
    m_struMoreInfo.bMatched = m_nPicCount >= 2;
    if (m_nPicCount == 1) {
        m_pResultIcon->setStyleSheet(kTwoFaceNoMatchStyle);
        m_pUi->m_pFaceResultPic_2->SetEmpityPicture();
    } else if (m_nPicCount >= 2) {
        m_pResultIcon->setStyleSheet(kTwoFaceMatchStyle);
    } else {
        m_pResultIcon->setStyleSheet(QString());
    }
    PlaceResultIcon();
    // An unrecognised face has no similarity: its box would stand empty.
    m_pUi->frame->setVisible(m_nPicCount >= 2);
}

void CTwoFacePicsWidget::PlaceResultIcon()
{
    const QRect face = m_pUi->m_pFaceResultPic_1->geometry();
    m_pResultIcon->move(face.x() + face.width() - kTwoFaceIconSize / 2, face.height() - kTwoFaceIconSize);
    m_pResultIcon->setVisible(m_nPicCount > 0);
    m_pResultIcon->raise();
}

void CTwoFacePicsWidget::ShowSimilarity()
{
    const corvane::IntelAlarmInfoStruct& data = m_struMoreInfo.struIntelAlarmData;
    if (m_nPicCount == 0) {
        m_pUi->m_pLabelPromtSucc->clear();
        m_pUi->m_pLabelPromtSucc->hide();
        m_pUi->m_pLabel_Similar->clear();
        return;
    }
    if (m_nPicCount == 1) {
        SetTwoFaceTextColour(m_pUi->m_pLabelPromtSucc, Qt::red);
        SetTwoFaceTextColour(m_pUi->m_pLabel_Similar, Qt::red);
        m_pUi->m_pLabel_Similar->hide();
        m_pUi->m_pLabel_Recognize->hide();
        m_pUi->m_pLabelPromtSucc->setText(
            data.strResultText.empty() ? tr("Unrecognized") : CorvaGUIToolkit::ConvertToUnicode(data.strResultText));
        m_pUi->m_pLabelPromtSucc->show();
        return;
    }
    m_pUi->m_pLabelPromtSucc->hide();
    SetTwoFaceTextColour(m_pUi->m_pLabel_Similar, Qt::green);
    m_pUi->m_pLabel_Similar->setText(CorvaGUIToolkit::ConvertToUnicode(data.strSimilarity) + "%");
    m_pUi->m_pLabel_Similar->show();
    m_pUi->m_pLabel_Recognize->setText(tr("Similarity"));
    m_pUi->m_pLabel_Recognize->show();
}

void CTwoFacePicsWidget::ShowPersonTexts()
{
    const corvane::IntelAlarmInfoStruct& data = m_struMoreInfo.struIntelAlarmData;
    m_pUi->m_pLable_Name->SetFullText(TwoFaceLabelled(tr("Name"), data.strName));
    m_pUi->m_pLable_Name->show();
    m_pUi->m_pLable_FDName->SetFullText(TwoFaceLabelled(tr("Face Picture Library Name"), data.strLibraryName));
    m_pUi->m_pLable_FDName->setVisible(m_nPicCount >= 2);
}

}  // namespace Corvane
