#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

#include <QGridLayout>
#include <QResizeEvent>

#include "CorvaGUIToolkit/TextConvert.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui_AlarmPicDisplayFrame.h"

namespace Corvane {

CAlarmPicDisplayFrame::CAlarmPicDisplayFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_AlarmPictureFrame>())
{
    m_pUi->setupUi(this);
    m_pFirstPicture = AddPicture(m_pUi->m_pFrameAlarmPicture);
    m_pSecondPicture = AddPicture(m_pUi->m_pFrameAlarmPicture_2);
    m_pFirstPicture->SetWindowSelected(true);
    for (CAlarmPictureWnd* large : {m_pFirstPicture, m_pSecondPicture})
        connect(large, &CAlarmPictureWnd::SignalAlarmPictureDoubleClicked, this,
                &CAlarmPicDisplayFrame::OnAlarmPictureDoubleClicked);
    for (QFrame* frame : {m_pUi->m_pFrameSubPic1, m_pUi->m_pFrameSubPic2, m_pUi->m_pFrameSubPic3,
                          m_pUi->m_pFrameSubPic4, m_pUi->m_pFrameSubPic5, m_pUi->m_pFrameSubPic6})
        m_vecThumbnails.append(AddPicture(frame));
    UpdateLayout(1);
}

CAlarmPicDisplayFrame::~CAlarmPicDisplayFrame() = default;

QSize CAlarmPicDisplayFrame::sizeHint() const
{
    return QSize(644, 202);
}

QSize CAlarmPicDisplayFrame::minimumSizeHint() const
{
    return QSize(3 * 80, 60);
}

CAlarmPictureWnd* CAlarmPicDisplayFrame::AddPicture(QWidget* frame)
{
    auto* picture = new CAlarmPictureWnd(frame);
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 0, 0);
    connect(picture, &CAlarmPictureWnd::SignalClicked, this, &CAlarmPicDisplayFrame::OnAlarmPicClicked);
    return picture;
}

void CAlarmPicDisplayFrame::UpdateLayout(int count)
{
    m_iPictureCount = count;
    const int W = width();
    const int H = height();
    QFrame* first = m_pUi->m_pFrameAlarmPicture;
    QFrame* second = m_pUi->m_pFrameAlarmPicture_2;
    QFrame* thumbnails = m_pUi->m_pFrameSubPic;
    if (m_bFullScreen) {
        if (m_pFullScreenPicture == m_pSecondPicture)
            std::swap(first, second);
        else if (m_pFullScreenPicture != m_pFirstPicture)
            return;
        first->setGeometry(0, 0, W, H);
        first->show();
        second->hide();
        thumbnails->hide();
        return;
    }
    first->show();
    if (count <= 1) {
        first->setGeometry(W / 4, 0, W / 2, H);
        second->hide();
        thumbnails->hide();
        return;
    }
    if (count == 2) {
        first->setGeometry(0, 0, W / 2, H);
        second->setGeometry(W / 2, 0, W / 2, H);
        second->show();
        thumbnails->hide();
        return;
    }
    first->setGeometry(0, 0, W / 3, H);
    second->setGeometry(W / 3, 0, W / 3, H);
    thumbnails->setGeometry(2 * W / 3, 0, W / 3, H);
    second->show();
    thumbnails->show();
    m_pUi->m_pFrameSubPic5->setVisible(count >= 5);
    m_pUi->m_pFrameSubPic6->setVisible(count >= 5);
}

void CAlarmPicDisplayFrame::SelectOnly(CAlarmPictureWnd* picture)
{
    m_pFirstPicture->SetWindowSelected(false);
    m_pSecondPicture->SetWindowSelected(false);
    for (CAlarmPictureWnd* thumbnail : m_vecThumbnails)
        thumbnail->SetWindowSelected(false);
    picture->SetWindowSelected(true);
}

void CAlarmPicDisplayFrame::ShowUrl(CAlarmPictureWnd* picture, int id, const QString& url,
                                    unsigned int cloudChannelID,
                                    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType urlType)
{
    picture->m_enumUrlType = urlType;
    // In the local 8-bit encoding, up to its first NUL.
    picture->SetAlarmParameter(id, std::string(CorvaGUIToolkit::ConvertFromUnicode(url).c_str()), cloudChannelID);
}

void CAlarmPicDisplayFrame::UpdateAlarmPicture(int iUserID, const QVector<QString>& vecUrl,
                                               unsigned int uCloudChannelID,
                                               const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& enumUrlType)
{
    const int count = vecUrl.size();
    UpdateLayout(count);
    SelectOnly(m_pFirstPicture);
    if (count == 0)
        return;
    ShowUrl(m_pFirstPicture, iUserID, vecUrl.at(0), uCloudChannelID, enumUrlType);
    if (count == 1)
        return;
    ShowUrl(m_pSecondPicture, iUserID, vecUrl.at(1), uCloudChannelID, enumUrlType);
    // Thumbnail 1 repeats the second view; urls[7] and later are not shown.
    for (int k = 1; k < count && k - 1 < m_vecThumbnails.size(); ++k)
        ShowUrl(m_vecThumbnails.at(k - 1), iUserID, vecUrl.at(k), uCloudChannelID, enumUrlType);
}

void CAlarmPicDisplayFrame::ClearPicture(bool bShowConfig)
{
    QVector<CAlarmPictureWnd*> pictures = m_vecThumbnails;
    pictures.prepend(m_pSecondPicture);
    pictures.prepend(m_pFirstPicture);
    for (CAlarmPictureWnd* picture : pictures) {
        if (bShowConfig)
            picture->SetShowConfig();
        else
            picture->SetShowTip(QString());
    }
}

bool CAlarmPicDisplayFrame::IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId) const
{
    return m_pFirstPicture && m_pFirstPicture->IsSupportAlarmImage(channel, storageServerLoginId);
}

void CAlarmPicDisplayFrame::ExitFullScreen()
{
    m_bFullScreen = false;
}

void CAlarmPicDisplayFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateLayout(m_iPictureCount);
}

void CAlarmPicDisplayFrame::OnAlarmPicClicked()
{
    auto* clicked = qobject_cast<CAlarmPictureWnd*>(sender());
    if (!clicked)
        return;
    SelectOnly(clicked);
    if (!m_vecThumbnails.contains(clicked))
        return;
    const std::string url = clicked->GetAlarmImageUrl();
    const int id = clicked->m_iLoginID;
    m_pSecondPicture->SetShowConfig();
    if (id != -1 && !url.empty())
        m_pSecondPicture->SetAlarmParameter(id, url, 0xFFFFFFFFu);
}

void CAlarmPicDisplayFrame::OnAlarmPictureDoubleClicked()
{
    m_bFullScreen = !m_bFullScreen;
    m_pFullScreenPicture = qobject_cast<CAlarmPictureWnd*>(sender());
    UpdateLayout(m_iPictureCount);
    if (m_pFullScreenPicture == m_pFirstPicture || m_pFullScreenPicture == m_pSecondPicture)
        emit SignalPictureDoubleClicked();
}

}  // namespace Corvane
