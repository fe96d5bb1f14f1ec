// The frequent-person card: face, texts and its two actions.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PushButton.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace Corvane {

namespace {

const corvane::AlarmPictureRect kHFPDWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

QLabel* AddHFPDCardLabel(QVBoxLayout* layout, const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

}  // namespace

CHFPDFacePicsWidget::CHFPDFacePicsWidget(QWidget* parent) : QFrame(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(6);
    m_pPic = new CAlarmPictureWnd(this);
    m_pPic->setObjectName(QStringLiteral("m_pPic"));
    m_pPic->SetPictureScaleOrigin(true);
    row->addWidget(m_pPic, 1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_pLabelTime = AddHFPDCardLabel(texts, "m_pLabelTime", this);
    m_pLabelCamera = AddHFPDCardLabel(texts, "m_pLabelCamera", this);
    m_pLabelFrequency = AddHFPDCardLabel(texts, "m_pLabelFrequency", this);
    auto* buttons = new QHBoxLayout;
    m_pBtnAddToFaceLib = new CorvaGUIToolkit::CPushButton(this);
    m_pBtnAddToFaceLib->setObjectName(QStringLiteral("m_pBtnAddToFaceLib"));
    m_pBtnAddToFaceLib->setText(tr("Add to face picture library"));
    m_pBtnMore = new CorvaGUIToolkit::CPushButton(this);
    m_pBtnMore->setObjectName(QStringLiteral("m_pBtnMore"));
    m_pBtnMore->setText(tr("Details"));
    buttons->addWidget(m_pBtnAddToFaceLib);
    buttons->addWidget(m_pBtnMore);
    texts->addStretch(1);
    texts->addLayout(buttons);
    row->addLayout(texts, 1);

    connect(m_pBtnAddToFaceLib, &QPushButton::clicked, this, &CHFPDFacePicsWidget::SignalBtnAddToFaceLib);
    connect(m_pBtnMore, &QPushButton::clicked, this, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick);
}

CHFPDFacePicsWidget::~CHFPDFacePicsWidget() = default;

void CHFPDFacePicsWidget::ShowMultiHFPDPics(unsigned int cameraId,
                                            const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                                            const corvane::IntelAlarmInfoStruct& data, const QString& timeText,
                                            const QString& cameraText, corvane::ICamera* camera)
{
    const bool hasPicture = !pictures.empty() && pictures.front().HasPicture();
    m_picture = hasPicture ? QByteArray(pictures.front().pPicBuffer, int(pictures.front().nPicLen)) : QByteArray();
    if (hasPicture) {
        m_pPic->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(m_picture.constData()),
                                    static_cast<unsigned int>(m_picture.size()), kHFPDWholePicture);
    } else {
        m_pPic->SetShowTip(QString());
    }
    m_pLabelTime->setText(timeText);
    m_pLabelCamera->setText(cameraText);
    m_pLabelFrequency->setText(tr("Frequency: %1").arg(data.dwFrequency));
    m_strRecordID = data.strRecordID;
    m_uCameraID = cameraId;
    m_pCamera = camera;
}

bool CHFPDFacePicsWidget::GetImgBuffer(char** bytes, unsigned int& length)
{
    if (bytes == nullptr || m_picture.isEmpty())
        return false;
    *bytes = m_picture.data();
    length = static_cast<unsigned int>(m_picture.size());
    return true;
}

void CHFPDFacePicsWidget::GetRecordDataIndex(std::string& recordId, unsigned int& cameraId) const
{
    recordId = m_strRecordID;
    cameraId = m_uCameraID;
}

}  // namespace Corvane
