#include "CorvaGUIToolkit/PrintCaptureDialog.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

namespace {

constexpr int kPageWidth = 480;
constexpr int kPageHeight = 320;

}  // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pPicture(new QLabel), m_pCaption(new QLabel)
{
    SetTitle(tr("Print"));
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    m_pPicture->setObjectName(QStringLiteral("m_pLabelPrintPicture"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pCaption->setObjectName(QStringLiteral("m_pLabelPrintCaption"));
    m_pCaption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPicture);
    layout->addWidget(m_pCaption);
    SetCloseBtnVisible(true);
}

void CPrintCaptureDialog::LoadPrint()
{
    const QPixmap picture(m_strPixmapPath);
    if (picture.isNull())
        m_pPicture->clear();
    else
        m_pPicture->setPixmap(picture.scaled(kPageWidth, kPageHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_pCaption->setText(m_strName + QLatin1Char('\n') + m_strTime);
}

}  // namespace CorvaGUIToolkit
