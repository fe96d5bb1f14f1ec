#include "CorvaGUIToolkit/SnapShotDialog.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "libFoundry/OutsidePicture.h"

namespace CorvaGUIToolkit {

CSnapShotDialog::CSnapShotDialog(QWidget* parent) : CBaseDialog(parent)
{
    SetTitle(tr("Snapshot"));
    SetCloseBtnVisible(true);
    m_pPicture = new QLabel;
    m_pPicture->setObjectName(QStringLiteral("CSnapShotPicture"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setMinimumSize(320, 240);
    // The picture follows the dialog's size, never the other way round.
    m_pPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetContentWnd(m_pPicture);
    resize(800, 600);
}

void CSnapShotDialog::SetSnapFile(const QString& path)
{
    m_strPath = path;
    // A snapshot file may hold anything; it is read as every picture from outside is.
    m_pixPicture = QPixmap::fromImage(Foundry::OutsidePicture::ReadFile(path, "CorvaGUIToolkit", QSize()));
    SetTitle(m_pixPicture.isNull() ? tr("Snapshot") : QFileInfo(path).fileName());
    ShowPicture();
}

void CSnapShotDialog::resizeEvent(QResizeEvent* event)
{
    CBaseDialog::resizeEvent(event);
    ShowPicture();
}

void CSnapShotDialog::ShowPicture()
{
    if (m_pixPicture.isNull()) {
        m_pPicture->setPixmap(QPixmap());
        m_pPicture->setText(m_strPath.isEmpty() ? QString() : tr("The picture cannot be shown."));
        return;
    }
    m_pPicture->setPixmap(
        m_pixPicture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace CorvaGUIToolkit
