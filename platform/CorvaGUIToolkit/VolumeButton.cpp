#include "CorvaGUIToolkit/VolumeButton.h"

#include <QFrame>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/WindowUtil.h"

namespace CorvaGUIToolkit {

namespace {
constexpr char kVolumeOpenIcon[] = ":/CorvaGUIToolkit/Volume/Images/Volume/OpenSound.png";
constexpr char kVolumeClosedIcon[] = ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png";
constexpr int kVolumePopupWidth = 36;
constexpr int kVolumePopupHeight = 110;
}  // namespace

CVolumeButton::CVolumeButton(QWidget* parent)
    : QToolButton(parent),
      m_pPopup(new QFrame(this, Qt::Popup)),
      m_pSlider(new QSlider(Qt::Vertical, m_pPopup)),
      m_iconOpen(QString::fromLatin1(kVolumeOpenIcon)),
      m_iconClose(QString::fromLatin1(kVolumeClosedIcon))
{
    m_pPopup->setObjectName(QStringLiteral("VolumePopup"));
    m_pPopup->setFrameShape(QFrame::Box);
    m_pPopup->setFixedSize(kVolumePopupWidth, kVolumePopupHeight);
    auto* layout = new QVBoxLayout(m_pPopup);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addWidget(m_pSlider, 0, Qt::AlignHCenter);
    m_pSlider->setObjectName(QStringLiteral("VolumeSlider"));
    m_pSlider->setRange(0, kMaxVolume);
    m_pSlider->setValue(kMaxVolume / 2);
    connect(m_pSlider, &QSlider::valueChanged, this, &CVolumeButton::SignalVolumeValueChanged);
    setIconSize(QSize(16, 16));
    UpdateLook();
}

void CVolumeButton::OpenSound()
{
    m_bSoundOpen = true;
    UpdateLook();
}

void CVolumeButton::CloseSound()
{
    m_bSoundOpen = false;
    UpdateLook();
}

void CVolumeButton::SetVolumeValue(int value)
{
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pSlider->value();
}

void CVolumeButton::SetVolumnRange(int minimum, int maximum)
{
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setRange(minimum, maximum);
}

int CVolumeButton::GetVolumeMinimum() const
{
    return m_pSlider->minimum();
}

int CVolumeButton::GetVolumeMaximum() const
{
    return m_pSlider->maximum();
}

void CVolumeButton::SetOpenIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    UpdateLook();
}

void CVolumeButton::SetCloseIcon(const QIcon& icon)
{
    m_iconClose = icon;
    UpdateLook();
}

void CVolumeButton::PopupSlider()
{
    // Centred just above the button, kept on the screen.
    const QPoint topLeft = mapToGlobal(QPoint((width() - m_pPopup->width()) / 2, -m_pPopup->height()));
    m_pPopup->move(GetAvailableGeometry(QRect(topLeft, m_pPopup->size()), this).topLeft());
    m_pPopup->show();
}

void CVolumeButton::HideSlider()
{
    m_pPopup->hide();
}

bool CVolumeButton::IsSliderShown() const
{
    return m_pPopup->isVisible();
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    emit SignalSoundOpened(!m_bSoundOpen);
    // A sound the owner has opened offers its volume at once.
    if (m_bSoundOpen)
        PopupSlider();
}

void CVolumeButton::UpdateLook()
{
    setIcon(m_bSoundOpen ? m_iconOpen : m_iconClose);
    m_pSlider->setEnabled(m_bSoundOpen);
}

}  // namespace CorvaGUIToolkit
