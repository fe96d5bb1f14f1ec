// The capture card: one captured face and its text, with the card's own copy
// of the picture bytes for the add-to-library dialog.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"

#include <algorithm>

#include <QMouseEvent>

#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_SnapFaceWithTimeWidget.h"

namespace Corvane {

namespace {

// The first copy is never smaller, so that small faces never allocate again.
constexpr std::size_t kSnapFaceFirstCapacity = 3072;
const corvane::AlarmPictureRect kSnapFaceWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

CSnapFaceWithTimeWidget::CSnapFaceWithTimeWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CSnapFaceWithTimeWidget>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pPic->SetShowTip(QString());
    m_pUi->m_pPic->SetPictureScaleOrigin(true);
}

CSnapFaceWithTimeWidget::~CSnapFaceWithTimeWidget() = default;

void CSnapFaceWithTimeWidget::ShowSnapFacePics(unsigned int cameraId, const corvane::AlarmPictureBufferInfo& picture,
                                               const QString& text)
{
    if (!picture.HasPicture())
        return;
    m_pUi->m_pPic->SetAddIconShowTopLeft(true);
    CopyPicture(picture.pPicBuffer, picture.nPicLen);
    m_pUi->m_pPic->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(m_vecImgBuffer.data()),
                                       static_cast<unsigned int>(m_vecImgBuffer.size()), kSnapFaceWholePicture);
    SetText(text);
    m_nCameraID = static_cast<int>(cameraId);
    m_bHasPicture = true;
}

void CSnapFaceWithTimeWidget::SetText(const QString& text)
{
    m_pUi->m_pLabel->setText(text);
}

void CSnapFaceWithTimeWidget::ClearAlarmPics()
{
    m_pUi->m_pPic->SetShowTip(QString());
    m_bHasPicture = false;
    m_nCameraID = -1;
}

bool CSnapFaceWithTimeWidget::GetImgBuffer(char** bytes, unsigned int& length)
{
    if (bytes == nullptr || m_vecImgBuffer.empty())
        return false;
    *bytes = m_vecImgBuffer.data();
    length = static_cast<unsigned int>(m_vecImgBuffer.size());
    return true;
}

void CSnapFaceWithTimeWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    emit SignalFrameClicked();
}

void CSnapFaceWithTimeWidget::CopyPicture(const char* bytes, unsigned int length)
{
    if (length > m_vecImgBuffer.capacity()) {
        const bool first = m_vecImgBuffer.capacity() == 0;
        std::vector<char> larger;
        larger.reserve(first ? std::max<std::size_t>(length, kSnapFaceFirstCapacity) : length);
        m_vecImgBuffer.swap(larger);
    }
    m_vecImgBuffer.assign(bytes, bytes + length);
}

}  // namespace Corvane
