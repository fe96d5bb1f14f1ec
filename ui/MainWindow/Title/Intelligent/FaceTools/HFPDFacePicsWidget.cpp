// The frequent-person card: face, texts and "More".
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace Corvane {

namespace {

const corvane::AlarmPictureRect kHFPDWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

struct Keyword
{
    const char* keyword;
    const char* label;
    const char* text;
};

const Keyword kGenders[] = {{"male", "Gender: ", "Male"}, {"female", "Gender: ", "Female"}};
const Keyword kAgeGroups[] = {
    {"infant", "AgeGroup: ", "Infant"},   {"kid", "AgeGroup: ", "Child"},       {"child", "AgeGroup: ", "Youngster"},
    {"teenager", "AgeGroup: ", "Adolescent"}, {"young", "AgeGroup: ", "Youth"}, {"prime", "AgeGroup: ", "Prime"},
    {"middle", "AgeGroup: ", "Midlife"}, {"middleAged", "AgeGroup: ", "Midage"}, {"old", "AgeGroup: ", "Old"}};
const Keyword kGlasses[] = {
    {"yes", "", "Wear Glasses"}, {"no", "", "Not wear Glasses"}, {"sunglasses", "", "With Sunglasses"}};
const Keyword kMasks[] = {{"yes", "", "With Gauze Mask"}, {"no", "", "No Gauze Mask"}};
const Keyword kSmiles[] = {{"yes", "", "Smiling"}, {"no", "", "No Facial Expression"}};

template <std::size_t N>
QString KeywordText(const Keyword (&table)[N], const std::string& keyword)
{
    for (const Keyword& entry : table) {
        if (keyword == entry.keyword)
            return QCoreApplication::translate("Corvane::CHFPDFacePicsWidget", entry.label) +
                   QCoreApplication::translate("Corvane::CHFPDFacePicsWidget", entry.text);
    }
    return QString();
}

CorvaGUIToolkit::CLabel* TextLine(QWidget* parent, const char* name, int minimumWidth)
{
    auto* label = new CorvaGUIToolkit::CLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(minimumWidth, 24);
    return label;
}

}  // namespace

QString HFPDAttributeLine(const corvane::IntelAlarmInfoStruct& data)
{
    return QStringList{KeywordText(kGenders, data.strGender), KeywordText(kAgeGroups, data.strAgeGroup),
                       KeywordText(kGlasses, data.strGlasses), KeywordText(kSmiles, data.strSmile),
                       KeywordText(kMasks, data.strMask)}
        .join(QLatin1Char(' '));
}

void Ui_CHFPDFacePicsWidget::setupUi(QFrame* card)
{
    if (card->objectName().isEmpty())
        card->setObjectName(QStringLiteral("CHFPDFacePicsWidget"));
    card->resize(277, 112);
    card->setStyleSheet(QStringLiteral("QWidget#CHFPDFacePicsWidget{border: 1px solid rgb(217, 218, 220);}"));
    auto* row = new QHBoxLayout(card);
    row->setSpacing(3);
    row->setContentsMargins(0, 0, 0, 0);
    m_pFacePicFrame = new CAlarmPictureWnd(card);
    m_pFacePicFrame->setObjectName(QStringLiteral("m_pFacePicFrame"));
    m_pFacePicFrame->setMinimumSize(110, 112);
    m_pFacePicFrame->setFrameShape(QFrame::StyledPanel);
    m_pFacePicFrame->setFrameShadow(QFrame::Raised);
    row->addWidget(m_pFacePicFrame);

    frame_2 = new QFrame(card);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setMinimumWidth(160);
    frame_2->setMaximumWidth(170);
    frame_2->setFixedHeight(112);
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    auto* texts = new QGridLayout(frame_2);
    texts->setSpacing(6);
    texts->setHorizontalSpacing(0);
    texts->setVerticalSpacing(4);
    texts->setContentsMargins(0, 0, 0, 0);
    m_pLabelChannel = TextLine(frame_2, "m_pLabelChannel", 160);
    m_pLabelTime = TextLine(frame_2, "m_pLabelTime", 160);
    m_pLabelDetail = TextLine(frame_2, "m_pLabelDetail", 160);
    m_pLabelOccurrences = TextLine(frame_2, "m_pLabelOccurrences", 60);
    m_pLabelOccurrences->setMaximumWidth(90);
    m_pPbtMore = new CorvaGUIToolkit::CPushButton(frame_2);
    m_pPbtMore->setObjectName(QStringLiteral("m_pPbtMore"));
    m_pPbtMore->setMinimumSize(90, 24);
    m_pPbtMore->setMaximumWidth(180);
    texts->addWidget(m_pLabelChannel, 0, 0, 1, 4);
    texts->addWidget(m_pLabelTime, 1, 0, 1, 4);
    texts->addWidget(m_pLabelDetail, 2, 0, 1, 4);
    texts->addWidget(m_pLabelOccurrences, 3, 0);
    texts->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
    texts->addWidget(m_pPbtMore, 3, 2);
    row->addWidget(frame_2);
    retranslateUi(card);
}

void Ui_CHFPDFacePicsWidget::retranslateUi(QFrame* card)
{
    card->setWindowTitle(QCoreApplication::translate("CHFPDFacePicsWidget", "CTwoFacePicsWidget"));
    m_pPbtMore->setText(QCoreApplication::translate("CHFPDFacePicsWidget", "More"));
}

CHFPDFacePicsWidget::CHFPDFacePicsWidget(QWidget* parent) : QFrame(parent)
{
    ui.setupUi(this);
    connect(ui.m_pPbtMore, &QPushButton::clicked, this, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick);
    ui.m_pFacePicFrame->SetShowTip(QString());
    ui.m_pPbtMore->hide();
}

CHFPDFacePicsWidget::~CHFPDFacePicsWidget() = default;

void CHFPDFacePicsWidget::Clear()
{
    m_picture.clear();
    ui.m_pFacePicFrame->SetShowTip(QString());
    for (CorvaGUIToolkit::CLabel* line :
         {ui.m_pLabelChannel, ui.m_pLabelTime, ui.m_pLabelDetail, ui.m_pLabelOccurrences})
        line->clear();
    ui.m_pPbtMore->hide();
}

void CHFPDFacePicsWidget::ShowMultiHFPDPics(unsigned int cameraId,
                                            const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                                            const corvane::IntelAlarmInfoStruct& data, const QString& captureTime,
                                            const QString& cameraName, corvane::ICamera* camera)
{
    m_strRecordID = data.strRecordID;
    m_pCamera = camera;
    if (!camera) {
        Clear();
        return;
    }
    m_uCameraID = cameraId;
    ui.m_pPbtMore->show();
    const bool hasPicture = !pictures.empty() && pictures.front().HasPicture();
    m_picture = hasPicture ? QByteArray(pictures.front().pPicBuffer, int(pictures.front().nPicLen)) : QByteArray();
    ui.m_pLabelChannel->setText(tr("Camera: ") + cameraName);
    ui.m_pLabelTime->setText(tr("Snaped Time: ") + captureTime);
    ui.m_pLabelOccurrences->setText(tr("Frequency: ") + QString::number(data.dwFrequency));
    ui.m_pLabelDetail->setText(HFPDAttributeLine(data));
    if (hasPicture)
        ui.m_pFacePicFrame->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(m_picture.constData()),
                                                static_cast<unsigned int>(m_picture.size()), kHFPDWholePicture);
    else
        ui.m_pFacePicFrame->SetShowTip(QString());
}

bool CHFPDFacePicsWidget::GetImgBuffer(char** bytes, unsigned int& length)
{
    if (bytes == nullptr || m_picture.isEmpty())
        return false;
    *bytes = m_picture.data();
    length = static_cast<unsigned int>(m_picture.size());
    return true;
}

corvane::ICamera* CHFPDFacePicsWidget::GetRecordDataIndex(std::string& recordId, unsigned int& cameraId) const
{
    recordId = m_strRecordID;
    cameraId = m_uCameraID;
    return m_pCamera;
}

}  // namespace Corvane
