#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/ScrollArea.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SinglePictureChoice.h"

void Ui_CMultiFacePictureDlg::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CMultiFacePictureDlg"));
    content->resize(524, 250);
    gridLayout = new QGridLayout(content);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_PicNumlabel = new CorvaGUIToolkit::CLabel(content);
    m_PicNumlabel->setObjectName(QStringLiteral("m_PicNumlabel"));
    m_PicNumlabel->setFixedHeight(48);
    gridLayout->addWidget(m_PicNumlabel, 0, 0);

    scrollArea = new CorvaGUIToolkit::CScrollArea(content);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 539, 205));
    formLayout = new QFormLayout(scrollAreaWidgetContents);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setSpacing(6);
    m_pPictureFrame = Corvane::PlacePicturesToChoose(*formLayout, *scrollAreaWidgetContents, *scrollArea, *gridLayout);

    retranslateUi(content);
}

void Ui_CMultiFacePictureDlg::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CMultiFacePictureDlg", "CByNamePicture"));
    m_PicNumlabel->setText(QStringLiteral("TextLabel"));
}

CMultiFacePictureDlg::CMultiFacePictureDlg(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    connect(ui.m_pPictureFrame, &CorvaGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CMultiFacePictureDlg::OnSelectPictureChanged);
}

CMultiFacePictureDlg::~CMultiFacePictureDlg() = default;

void CMultiFacePictureDlg::ShowUI(QList<QPixmap> pictures)
{
    ui.m_PicNumlabel->setText(tr("%1 target(s) found. Select a target to Compare.").arg(pictures.size()));
    Corvane::ShowPicturesToChoose(ui.m_pPictureFrame, pictures);
}

void CMultiFacePictureDlg::OnSelectPictureChanged()
{
    Corvane::KeepOnePictureChecked(ui.m_pPictureFrame, m_iLastCheckedPic);
}

void CMultiFacePictureDlg::OnApplyBtn()
{
    const QList<unsigned> ids = ui.m_pPictureFrame->GetCheckedPics(nullptr);
    if (ids.size() == 1) {
        m_iComparePic = static_cast<int>(ids.first());
        accept();
        return;
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Select one target to search."), this,
                                                                        false, false, false);
}

void CMultiFacePictureDlg::OnCancelBtn()
{
    m_iComparePic = -1;
    close();
}
