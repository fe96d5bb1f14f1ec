#include "CorvaGUIToolkit/PicLabelWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

namespace {

// Kept on the style itself: building a standard icon reads its picture files,
// and a page of cells asked for it twice a cell.
QIcon StandardIcon(QStyle* style, QStyle::StandardPixmap icon)
{
    const QByteArray key = "corvaneStandardIcon" + QByteArray::number(static_cast<int>(icon));
    const QVariant kept = style->property(key.constData());
    if (kept.canConvert<QIcon>())
        return kept.value<QIcon>();
    const QIcon made = style->standardIcon(icon);
    style->setProperty(key.constData(), made);
    return made;
}

QToolButton* MakeOverlayButton(QLabel* picture, const char* name, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(picture);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(StandardIcon(picture->style(), icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    button->hide();
    return button;
}

}  // namespace

CPicLabelWidget::CPicLabelWidget(QWidget* parent)
    : QLabel(parent),
      m_pDetailBtn(MakeOverlayButton(this, "HFPDDetailBtn", QStyle::SP_FileDialogInfoView, tr("Details"))),
      m_pAddFDLibBtn(
          MakeOverlayButton(this, "HFPDAddFDLibBtn", QStyle::SP_FileDialogNewFolder, tr("Add to Face Library")))
{
    setAlignment(Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 2, 2);
    buttons->setSpacing(2);
    buttons->addStretch(1);
    buttons->addWidget(m_pDetailBtn);
    buttons->addWidget(m_pAddFDLibBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(m_pDetailBtn, &QToolButton::clicked, this, &CPicLabelWidget::SignalDetailClicked);
    connect(m_pAddFDLibBtn, &QToolButton::clicked, this, &CPicLabelWidget::SignalAddFDLibClicked);
}

void CPicLabelWidget::SetHFPDOrDetail(bool hfpd)
{
    m_pDetailBtn->setVisible(hfpd);
    m_pAddFDLibBtn->setVisible(true);
    m_bLook = true;
}

}  // namespace CorvaGUIToolkit
