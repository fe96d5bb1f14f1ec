#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureArea.h"

#include <QGridLayout>
#include <QPixmap>

#include "CorvaGUIToolkit/Label.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"

namespace Corvane {

CRoadTrafficPictureArea::CRoadTrafficPictureArea(int iIndex, QWidget* parent) : QFrame(parent), m_iIndex(iIndex)
{
    InitUi();
}

void CRoadTrafficPictureArea::InitUi()
{
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pPictureLabel = new CorvaGUIToolkit::CLabel(this);
    m_pPictureLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    m_pPictureLabel->setMouseTracking(true);
    m_pPictureLabel->setStyleSheet(QStringLiteral("background-color: rgb(49, 49, 49);"));
    layout->addWidget(m_pPictureLabel, 0, 0);
    connect(m_pPictureLabel, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this,
            &CRoadTrafficPictureArea::OnSignalImageClicked);
    setMouseTracking(true);
}

void CRoadTrafficPictureArea::SetPictureParameter(const char* bytes, unsigned int length, const QString& text)
{
    m_pPictureBytes = bytes;
    m_uiPictureLength = length;
    m_strText = text;
}

void CRoadTrafficPictureArea::SetSelected()
{
    setStyleSheet(QStringLiteral("background-color: rgb(213, 65, 65);"));
}

void CRoadTrafficPictureArea::ClearSelect()
{
    setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
}

void CRoadTrafficPictureArea::OnSignalImageClicked()
{
    emit SignalImageClicked(m_iIndex);
}

void CRoadTrafficPictureArea::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_strText.isEmpty()) {
        m_pPictureLabel->setText(m_strText);
        return;
    }
    if (!m_pPictureBytes)
        return;
    const QPixmap picture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(
        reinterpret_cast<const unsigned char*>(m_pPictureBytes), m_uiPictureLength, "Dorn"));
    if (picture.isNull()) {
        FOUNDRY_LOG_WARN("Dorn", "Road-traffic picture %d does not decode; its thumbnail stays empty.", m_iIndex);
        return;
    }
    const QSize area = size();
    m_pPictureLabel->setPixmap(picture.scaled(qMin(picture.width(), area.width()),
                                              qMin(picture.height(), area.height()), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
}

}  // namespace Corvane
