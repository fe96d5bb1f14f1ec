#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"

#include <QPixmap>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureArea.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictures.h"
#include "ui_RoadTrafficPictureUi.h"

namespace Corvane {

namespace {

QString RoadTrafficViewerErrorInfo()
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller ? controller->GetErrorInfo() : QString();
}

}  // namespace

CRoadTrafficPictureDlg::CRoadTrafficPictureDlg(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_RoadTrafficPictureUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Picture View"));
    SetCloseBtnVisible(true);
    connect(m_pUi->m_pToolButtonPrevious, &QToolButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnPrevious);
    connect(m_pUi->m_pToolButtonNext, &QToolButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnNext);
    connect(m_pUi->m_pPushButtonDownLoad, &QPushButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnDownload);
    connect(m_pUi->m_pCheckBoxSelectCurrent, &QCheckBox::clicked, this, &CRoadTrafficPictureDlg::OnClickSelectPicture);
    connect(m_pUi->m_pCheckBoxSelectAll, &QCheckBox::clicked, this, &CRoadTrafficPictureDlg::OnClickSelectPicture);
    m_pUi->m_pToolButtonPrevious->setToolTip(tr("Previsous"));
    m_pUi->m_pToolButtonNext->setToolTip(tr("Next"));
    m_pUi->m_pPictureLabel->setStyleSheet(QStringLiteral("background-color: rgb(49, 49, 49);"));
    m_pUi->m_pFrameCurrentPicture->setStyleSheet(QStringLiteral("background-color: rgb(194, 194, 194);"));
}

// The thumbnails point into the pictures' bytes: they go first.
CRoadTrafficPictureDlg::~CRoadTrafficPictureDlg()
{
    qDeleteAll(
        m_pUi->m_pFrameAllPicture->findChildren<CRoadTrafficPictureArea*>(QString(), Qt::FindDirectChildrenOnly));
}

bool CRoadTrafficPictureDlg::SetSearchCondition(unsigned int loginId, const QString& pictureNames)
{
    const std::vector<RoadTrafficPictures::PictureEntry> entries = RoadTrafficPictures::ParsePictureList(pictureNames);
    const bool single = entries.size() == 1;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pToolButtonPrevious), static_cast<QWidget*>(m_pUi->m_pToolButtonNext),
          static_cast<QWidget*>(m_pUi->m_pCheckBoxSelectCurrent), static_cast<QWidget*>(m_pUi->m_pCheckBoxSelectAll),
          static_cast<QWidget*>(m_pUi->m_pFrameAllPicture)})
        widget->setVisible(!single);
    m_pUi->m_pPushButtonDownLoad->setEnabled(single);
    if (single) {
        for (QSpacerItem* spacer : {m_pUi->verticalSpacerPreviousTop, m_pUi->verticalSpacerPreviousBottom,
                                    m_pUi->verticalSpacerNextTop, m_pUi->verticalSpacerNextBottom})
            spacer->changeSize(0, 0);
        setFixedSize(984, 660);
    } else {
        setFixedSize(1024, 800);
    }

    m_vecPictures.clear();
    for (const RoadTrafficPictures::PictureEntry& entry : entries) {
        if (!RoadTrafficPictures::IsPictureSize(entry.llSize)) {
            FOUNDRY_LOG_ERROR("Dorn", "Road-traffic picture with declared size %lld left out.", entry.llSize);
            continue;
        }
        RoadTrafficPictureStruct picture;
        picture.strDevicePictureName = entry.strName;
        picture.iDeclaredSize = static_cast<int>(entry.llSize);
        if (!RoadTrafficPictures::FetchPicture(loginId, entry, picture.vecPictureBytes)) {
            picture.vecPictureBytes.assign(static_cast<std::size_t>(entry.llSize), '\0');
            picture.strErrorText = tr("Getting the picture failed.") + RoadTrafficViewerErrorInfo();
        }
        m_vecPictures.push_back(std::move(picture));
    }
    return true;
}

void CRoadTrafficPictureDlg::resizeEvent(QResizeEvent* event)
{
    CorvaGUIToolkit::CBaseDialog::resizeEvent(event);
    PaintSmallSnapshot();
    OnClickPictureLabel(m_iCurrentIndex);
    PaintCurrentSelectedSnapShot();
}

// The dialog has a fixed size: the strip is built once, at the first showing.
void CRoadTrafficPictureDlg::PaintSmallSnapshot()
{
    if (m_vecPictures.size() < 2 || m_bStripBuilt)
        return;
    m_bStripBuilt = true;
    for (std::size_t i = 0; i < m_vecPictures.size(); ++i) {
        const RoadTrafficPictureStruct& picture = m_vecPictures[i];
        auto* cell = new CRoadTrafficPictureArea(static_cast<int>(i), m_pUi->m_pFrameAllPicture);
        cell->SetPictureParameter(picture.vecPictureBytes.data(),
                                  static_cast<unsigned int>(picture.vecPictureBytes.size()), picture.strErrorText);
        connect(cell, &CRoadTrafficPictureArea::SignalImageClicked, this, &CRoadTrafficPictureDlg::OnClickPictureLabel);
        m_pUi->m_pGridLayoutAllPicture->addWidget(cell, 0, static_cast<int>(i));
        if (i == 0)
            cell->SetSelected();
        else
            cell->ClearSelect();
    }
}

void CRoadTrafficPictureDlg::OnClickPictureLabel(int iIndex)
{
    if (m_pUi->m_pFrameAllPicture->isHidden())
        return;
    QGridLayout* grid = m_pUi->m_pGridLayoutAllPicture;
    for (int column = 0; column < grid->columnCount(); ++column) {
        QLayoutItem* item = grid->itemAtPosition(0, column);
        auto* cell = item ? qobject_cast<CRoadTrafficPictureArea*>(item->widget()) : nullptr;
        if (!cell)
            continue;
        if (column == iIndex) {
            cell->SetSelected();
            m_iCurrentIndex = iIndex;
        } else {
            cell->ClearSelect();
        }
    }
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::PaintCurrentSelectedSnapShot()
{
    if (m_vecPictures.empty() || m_iCurrentIndex < 0 || m_iCurrentIndex >= static_cast<int>(m_vecPictures.size()))
        return;
    const RoadTrafficPictureStruct& picture = m_vecPictures[static_cast<std::size_t>(m_iCurrentIndex)];
    CorvaGUIToolkit::CLabel* label = m_pUi->m_pPictureLabel;
    if (!picture.strErrorText.isEmpty()) {
        label->setText(picture.strErrorText);
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(
        Foundry::OutsidePicture::Decode(reinterpret_cast<const unsigned char*>(picture.vecPictureBytes.data()),
                                        picture.vecPictureBytes.size(), "Dorn"));
    if (pixmap.isNull()) {
        FOUNDRY_LOG_WARN("Dorn", "Road-traffic picture %d does not decode.", m_iCurrentIndex);
        return;
    }
    label->setPixmap(pixmap.scaled(qMin(pixmap.width(), label->width()), qMin(pixmap.height(), label->height()),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CRoadTrafficPictureDlg::OnBtnPrevious()
{
    if (m_vecPictures.empty())
        return;
    const int count = static_cast<int>(m_vecPictures.size());
    OnClickPictureLabel(m_iCurrentIndex <= 0 ? count - 1 : m_iCurrentIndex - 1);
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::OnBtnNext()
{
    if (m_vecPictures.empty())
        return;
    const int count = static_cast<int>(m_vecPictures.size());
    OnClickPictureLabel(m_iCurrentIndex >= count - 1 ? 0 : m_iCurrentIndex + 1);
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::OnClickSelectPicture()
{
    if (m_pUi->m_pCheckBoxSelectCurrent->isHidden())
        return;
    m_pUi->m_pPushButtonDownLoad->setEnabled(m_pUi->m_pCheckBoxSelectCurrent->isChecked() ||
                                             m_pUi->m_pCheckBoxSelectAll->isChecked());
}

// Every chosen picture is tried; a picture never replaces a file already saved.
void CRoadTrafficPictureDlg::OnBtnDownload()
{
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    std::vector<const RoadTrafficPictureStruct*> chosen;
    if (m_pUi->m_pCheckBoxSelectAll->isChecked()) {
        for (const RoadTrafficPictureStruct& picture : m_vecPictures)
            chosen.push_back(&picture);
    } else if ((m_pUi->m_pCheckBoxSelectCurrent->isChecked() || m_pUi->m_pCheckBoxSelectCurrent->isHidden()) &&
               m_iCurrentIndex >= 0 && m_iCurrentIndex < static_cast<int>(m_vecPictures.size())) {
        chosen.push_back(&m_vecPictures[static_cast<std::size_t>(m_iCurrentIndex)]);
    }
    bool failed = false;
    for (const RoadTrafficPictureStruct* picture : chosen) {
        if (!picture->strErrorText.isEmpty()) {
            failed = true;
            continue;
        }
        if (!RoadTrafficPictures::SavePicture(
                folder, RoadTrafficPictures::LocalPictureName(picture->strDevicePictureName), picture->vecPictureBytes))
            failed = true;
    }
    const QString text =
        failed ? tr("Downloading picture(s) failed.") + RoadTrafficViewerErrorInfo() : tr("Picture(s) are downloaded.");
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

}  // namespace Corvane
