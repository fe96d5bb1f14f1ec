#include "ui/MainWindow/Title/Intelligent/FaceTools/CreatTaskWnd.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/DateTimeEdit.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/SliderLineEdit.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Rewindcore/HFPDRecords.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"

namespace {

constexpr qint64 kLongestSpanSeconds = 7 * 24 * 3600;
constexpr int kFixedSimilarity = 85;

QLabel* FormLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(24);
    return label;
}

}  // namespace

void Ui_CCreatTaskWnd::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CCreatTaskWnd"));
    content->resize(311, 527);
    gridLayout = new QGridLayout(content);
    pServerWidget = new QWidget(content);
    pServerWidget->setObjectName(QStringLiteral("pServerWidget"));
    pServerWidget->setMaximumHeight(500);
    pServerWidget->setStyleSheet(QStringLiteral(
        "QWidget#pServerWidget{border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;}"));
    auto* tree = new QVBoxLayout(pServerWidget);
    tree->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(pServerWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(34);
    label_2->setStyleSheet(QStringLiteral("padding:5px;"));
    m_pLocationViewWidget = new CorvaGUIToolkit::CLocationViewWidget(pServerWidget);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pLocationViewWidget->setFixedHeight(23);
    m_pServerView = new CorvaGUIToolkit::CTreeView(pServerWidget);
    m_pServerView->setObjectName(QStringLiteral("m_pServerView"));
    m_pServerView->setStyleSheet(QStringLiteral("height:28px;"));
    tree->addWidget(label_2);
    tree->addWidget(m_pLocationViewWidget);
    tree->addWidget(m_pServerView);
    gridLayout->addWidget(pServerWidget, 0, 0, 1, 2);

    m_pLabelStartTime = FormLabel(content, "m_pLabelStartTime");
    m_pLabelEndTime = FormLabel(content, "m_pLabelEndTime");
    gridLayout->addWidget(m_pLabelStartTime, 1, 0);
    gridLayout->addWidget(m_pLabelEndTime, 1, 1);
    m_pDateTimeStart = new CorvaGUIToolkit::CDateTimeEdit(content);
    m_pDateTimeStart->setObjectName(QStringLiteral("m_pDateTimeStart"));
    m_pDateTimeEnd = new CorvaGUIToolkit::CDateTimeEdit(content);
    m_pDateTimeEnd->setObjectName(QStringLiteral("m_pDateTimeEnd"));
    gridLayout->addWidget(m_pDateTimeStart, 2, 0);
    gridLayout->addWidget(m_pDateTimeEnd, 2, 1);
    label = FormLabel(content, "label");
    gridLayout->addWidget(label, 3, 0);
    m_pFrameSim = new CorvaGUIToolkit::CSliderLineEdit(content);
    m_pFrameSim->setObjectName(QStringLiteral("m_pFrameSim"));
    gridLayout->addWidget(m_pFrameSim, 4, 0, 1, 2);
    m_pLabelCapInterval = FormLabel(content, "m_pLabelCapInterval");
    m_pLabelthreshold = FormLabel(content, "m_pLabelthreshold");
    gridLayout->addWidget(m_pLabelCapInterval, 5, 0);
    gridLayout->addWidget(m_pLabelthreshold, 5, 1);
    m_pLineEditCapInterval = new CorvaGUIToolkit::CLineEdit(content);
    m_pLineEditCapInterval->setObjectName(QStringLiteral("m_pLineEditCapInterval"));
    m_pLineEditthreshold = new CorvaGUIToolkit::CLineEdit(content);
    m_pLineEditthreshold->setObjectName(QStringLiteral("m_pLineEditthreshold"));
    gridLayout->addWidget(m_pLineEditCapInterval, 6, 0);
    gridLayout->addWidget(m_pLineEditthreshold, 6, 1);
    retranslateUi(content);
}

void Ui_CCreatTaskWnd::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CCreatTaskWnd", "CSelectDevice"));
    label_2->setText(QCoreApplication::translate("CCreatTaskWnd", "Device"));
    m_pLabelStartTime->setText(QCoreApplication::translate("CCreatTaskWnd", "Start Time"));
    m_pLabelEndTime->setText(QCoreApplication::translate("CCreatTaskWnd", "End Time"));
    label->setText(QCoreApplication::translate("CCreatTaskWnd", "Similarity"));
    m_pLabelCapInterval->setText(QCoreApplication::translate("CCreatTaskWnd", "Capture Interval"));
    m_pLabelthreshold->setText(QCoreApplication::translate("CCreatTaskWnd", "Threshold"));
}

CCreatTaskWnd::CCreatTaskWnd(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(true);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    ShowFaceDeviceTree(this, ui.m_pServerView, ui.m_pLocationViewWidget);
    ui.m_pLocationViewWidget->setFocus();

    ui.m_pDateTimeStart->setTime(QTime(0, 0, 0));
    ui.m_pDateTimeEnd->setTime(QTime(23, 59, 59));
    ui.m_pFrameSim->SetRange(80, 100);
    ui.m_pFrameSim->SetValue(kFixedSimilarity);
    ui.m_pFrameSim->setEnabled(false);
    ui.m_pLineEditCapInterval->setText(QStringLiteral("10"));
    ui.m_pLineEditCapInterval->setValidator(new CorvaGUIToolkit::CIntValidator(1, 60, ui.m_pLineEditCapInterval));
    ui.m_pLineEditCapInterval->setToolTip(tr("Capture Interval: [1 to 60]. Unit: min"));
    ui.m_pLineEditthreshold->setText(QStringLiteral("7"));
    ui.m_pLineEditthreshold->setValidator(new CorvaGUIToolkit::CIntValidator(1, 100, ui.m_pLineEditthreshold));
    ui.m_pLineEditthreshold->setToolTip(tr("Frequency Threshold: [5 to 100]."));

    QWidget::setTabOrder(ui.m_pLocationViewWidget, ui.m_pDateTimeStart);
    QWidget::setTabOrder(ui.m_pDateTimeStart, ui.m_pDateTimeEnd);
    QWidget::setTabOrder(ui.m_pDateTimeEnd, ui.m_pFrameSim);
    QWidget::setTabOrder(ui.m_pFrameSim, ui.m_pLineEditCapInterval);
    QWidget::setTabOrder(ui.m_pLineEditCapInterval, ui.m_pLineEditthreshold);
    QWidget::setTabOrder(ui.m_pLineEditthreshold, GetConfirmBtn());
    QWidget::setTabOrder(GetConfirmBtn(), GetCancelBtn());
}

CCreatTaskWnd::~CCreatTaskWnd() = default;

QString CCreatTaskWnd::CheckValues() const
{
    const QDateTime start = ui.m_pDateTimeStart->dateTime();
    const QDateTime end = ui.m_pDateTimeEnd->dateTime();
    if (start >= end)
        return tr("The start time can't be later than or equal to end time.");
    if (start.secsTo(end) > kLongestSpanSeconds)
        return tr("Time interval cannot be longer than 7 days.");
    if (ui.m_pLineEditCapInterval->text().isEmpty())
        return tr("The capture interval cannot be empty.");
    if (ui.m_pLineEditthreshold->text().isEmpty())
        return tr("The threshold cannot be empty.");
    const int threshold = ui.m_pLineEditthreshold->text().toInt();
    if (threshold < 5 || threshold > 100)
        return tr("The threshold should be between 5 and 100.");
    return QString();
}

void CCreatTaskWnd::OnApplyBtn()
{
    auto* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    if (!ui.m_pServerView->currentIndex().isValid()) {
        notices->ShowInformationAtScreenRightBottom(tr("Please select a device."), this, false, false, false);
        return;
    }
    int category = 0;
    m_pDevice = CurrentFaceDevice(ui.m_pServerView, m_strDeviceGUID, category);
    m_eCategory = static_cast<corvane::Device::DeviceCategory>(category);
    if (!m_pDevice)
        return;
    const QString refusal = CheckValues();
    if (!refusal.isEmpty()) {
        notices->ShowInformationAtScreenRightBottom(refusal, this, false, false, false);
        return;
    }
    m_strStartTime = ui.m_pDateTimeStart->dateTime().toString(Qt::ISODate).toStdString();
    m_strEndTime = ui.m_pDateTimeEnd->dateTime().toString(Qt::ISODate).toStdString();
    m_iCaptureInterval = ui.m_pLineEditCapInterval->text().toInt();
    m_iSimilarity = ui.m_pFrameSim->GetValue();
    m_iThreshold = ui.m_pLineEditthreshold->text().toInt();
    accept();
}

void CCreatTaskWnd::OnCancelBtn()
{
    m_strDeviceGUID.clear();
    m_eCategory = corvane::Device::UnknownCategory;
    close();
}

void CCreatTaskWnd::GetIPDevice(std::string& guid, corvane::Device::DeviceCategory& category) const
{
    guid = m_strDeviceGUID;
    category = m_eCategory;
}

void CCreatTaskWnd::GetCollisionTaskData(Rewindcore::HFPDCollisionInputData& data) const
{
    data.strStartTime = m_strStartTime;
    data.strEndTime = m_strEndTime;
    data.iCaptureInterval = m_iCaptureInterval;
    data.iSimilarity = m_iSimilarity;
    data.iFrequency = m_iThreshold;
}
