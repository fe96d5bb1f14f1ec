#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSubPicture.h"

#include <QFutureWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

namespace {

constexpr int kHFPDColumns = 4;
constexpr int kHFPDFaceSize = 110;
constexpr char kHFPDEmptyPicture[] = ":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png";

void SetFace(QLabel* label, const QPixmap& face)
{
    const QPixmap shown = face.isNull() ? QPixmap(QLatin1String(kHFPDEmptyPicture)) : face;
    label->setPixmap(shown.scaled(kHFPDFaceSize, kHFPDFaceSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

CHFPDSubPicture::CHFPDSubPicture(QWidget* parent) : CorvaGUIToolkit::CBaseDialog(parent)
{
    SetCloseBtnVisible(true);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    m_pLabelCount = new QLabel(GetSetUpUiWidget());
    m_pLabelCount->setObjectName(QStringLiteral("m_pLabelCount"));
    layout->addWidget(m_pLabelCount);
    auto* scroll = new QScrollArea(GetSetUpUiWidget());
    scroll->setObjectName(QStringLiteral("m_pScrollArea"));
    scroll->setWidgetResizable(true);
    auto* cards = new QWidget(scroll);
    m_pCards = new QGridLayout(cards);
    m_pCards->setSpacing(8);
    scroll->setWidget(cards);
    layout->addWidget(scroll);
    resize(840, 600);
}

CHFPDSubPicture::~CHFPDSubPicture() = default;

void CHFPDSubPicture::SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> details,
                                     std::vector<corvane::ICamera*> cameras, corvane::ICamera* camera)
{
    m_vecDetails = std::move(details);
    m_vecCameras = std::move(cameras);
    m_pCamera = camera;
}

void CHFPDSubPicture::ClearCards()
{
    while (QLayoutItem* item = m_pCards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_nCards = 0;
}

// An appearance names its camera by its channel on the detail camera's device.
QString CHFPDSubPicture::CameraNameOf(const Rewindcore::SearchTaskHFPDDeatilData& detail) const
{
    for (const corvane::ICamera* camera : m_vecCameras) {
        if (camera && m_pCamera && camera->GetDeviceGUID() == m_pCamera->GetDeviceGUID() &&
            std::to_string(camera->GetChannelNo()) == detail.strChannel)
            return CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str());
    }
    return m_pCamera ? CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str()) : QString();
}

bool CHFPDSubPicture::ShowUI()
{
    ClearCards();
    if (m_vecDetails.empty() || !m_pCamera)
        return false;
    m_pLabelCount->setText(tr("Appearances: %1").arg(m_vecDetails.size()));
    const int shown = std::min<int>(int(m_vecDetails.size()), kMostCards);
    for (int i = 0; i < shown; ++i) {
        const Rewindcore::SearchTaskHFPDDeatilData& detail = m_vecDetails[std::size_t(i)];
        auto* card = new QFrame(m_pCards->parentWidget());
        card->setObjectName(QStringLiteral("HFPDCard"));
        card->setFrameShape(QFrame::StyledPanel);
        auto* column = new QVBoxLayout(card);
        auto* face = new QLabel(card);
        face->setObjectName(QStringLiteral("m_pFace"));
        face->setFixedSize(kHFPDFaceSize, kHFPDFaceSize);
        face->setAlignment(Qt::AlignCenter);
        SetFace(face, QPixmap());
        column->addWidget(face);
        const QString attributes =
            QStringList({QString::fromStdString(detail.strGender), QString::fromStdString(detail.strAgeGroup)})
                .join(QLatin1Char(' '))
                .trimmed();
        for (const QString& line : {QString::fromStdString(detail.strCaptureTime).replace(QLatin1Char('T'), ' '),
                                    CameraNameOf(detail), attributes}) {
            auto* text = new QLabel(line, card);
            text->setAlignment(Qt::AlignCenter);
            column->addWidget(text);
        }
        m_pCards->addWidget(card, i / kHFPDColumns, i % kHFPDColumns);
        FetchPicture(face, detail.strFacePicUrl.empty() ? detail.strPicUrl : detail.strFacePicUrl);
        ++m_nCards;
    }
    return true;
}

// Off the GUI thread; the card takes the picture if it is still there.
void CHFPDSubPicture::FetchPicture(QLabel* picture, const std::string& url)
{
    corvane::ICamera* camera = m_pCamera;
    auto* manager = CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::Instance();
    auto* watcher = new QFutureWatcher<QByteArray>(picture);
    QPointer<QLabel> target(picture);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, picture, [watcher, target] {
        QPixmap face;
        face.loadFromData(watcher->result());
        if (target)
            SetFace(target, face);
    });
    watcher->setFuture(QtConcurrent::run([manager, camera, url] {
        QByteArray bytes;
        manager->DownloadDetailPicture(*camera, url, bytes);
        return bytes;
    }));
}
