#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SinglePictureChoice.h"

namespace Corvane {

void Ui_CByNamePicture::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CByNamePicture"));
    content->resize(519, 230);
    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_PicNumlabel = new CorvaGUIToolkit::CLabel(content);
    m_PicNumlabel->setObjectName(QStringLiteral("m_PicNumlabel"));
    m_PicNumlabel->setMinimumSize(QSize(0, 23));
    m_PicNumlabel->setMaximumSize(QSize(16777215, 23));
    gridLayout->addWidget(m_PicNumlabel, 0, 0);

    scrollArea = new QScrollArea(content);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 540, 206));
    formLayout = new QFormLayout(scrollAreaWidgetContents);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    m_pPictureFrame = PlacePicturesToChoose(*formLayout, *scrollAreaWidgetContents, *scrollArea, *gridLayout);

    retranslateUi(content);
    QMetaObject::connectSlotsByName(content);
}

void Ui_CByNamePicture::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CByNamePicture", "CByNamePicture"));
    m_PicNumlabel->setText(QStringLiteral("TextLabel"));
}

CByNamePicture::CByNamePicture(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    connect(ui.m_pPictureFrame, &CorvaGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CByNamePicture::OnSelectPictureChanged);
}

CByNamePicture::~CByNamePicture() = default;

void CByNamePicture::SetPictureData(std::vector<Rewindcore::FaceLibImageInfo> records)
{
    m_vecPictureData = std::move(records);
}

void CByNamePicture::ShowUI(QList<QPixmap> pictures)
{
    const int count = pictures.size();
    ui.m_PicNumlabel->setText(
        QCoreApplication::translate("CByNamePicture", "%1 target(s) found. Select a target to search.").arg(count));
    ShowPicturesToChoose(ui.m_pPictureFrame, pictures);
    SetCaptions(count);
}

void CByNamePicture::SetCaptions(int count)
{
    CorvaGUIToolkit::CPicLabelList* list = ui.m_pPictureFrame;
    // A list short of labels is left uncaptioned rather than captioned out of step.
    if (count <= 0 || !list->GetPicLabel(static_cast<unsigned>(count)))
        return;
    const int captioned = std::min(count, static_cast<int>(m_vecPictureData.size()));
    for (int i = 1; i <= captioned; ++i) {
        auto* label = qobject_cast<CorvaGUIToolkit::CPicLabel*>(list->GetPicLabel(static_cast<unsigned>(i)));
        if (!label)
            return;
        const std::string& name =
            m_vecPictureData[static_cast<size_t>(i - 1)].fields[Rewindcore::FaceLibImageInfo::kNameField];
        label->SetText(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
}

void CByNamePicture::OnSelectPictureChanged()
{
    KeepOnePictureChecked(ui.m_pPictureFrame, m_iLastCheckedPic);
}

void CByNamePicture::OnApplyBtn()
{
    const QList<unsigned> ids = ui.m_pPictureFrame->GetCheckedPics(nullptr);
    // The caller reads record ID - 1, so a picture without a record is no choice.
    if (ids.size() == 1 && ids.first() >= 1 && ids.first() <= m_vecPictureData.size()) {
        m_iByNameSearchPic = static_cast<int>(ids.first());
        accept();
        return;
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("CByNamePicture", "Place select one picture."), this, false, false, false);
}

void CByNamePicture::OnCancelBtn()
{
    m_iByNameSearchPic = -1;
    close();
}

}  // namespace Corvane
