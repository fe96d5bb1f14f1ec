#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextConvert.h"

namespace Corvane {

namespace {

QLabel* RowLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

CHFPDConflictTaskWidget::CHFPDConflictTaskWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CHFPDConflictTaskWidget"));
    resize(267, 96);
    setMinimumWidth(236);
    setStyleSheet(QStringLiteral("QWidget#CHFPDConflictTaskWidget{border: 1px solid rgb(197, 197, 197);}"));
    auto* grid = new QGridLayout(this);
    auto* nameFrame = new QFrame(this);
    auto* nameLayout = new QVBoxLayout(nameFrame);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabelDeviceName = new CorvaGUIToolkit::CLabel(nameFrame);
    m_pLabelDeviceName->setObjectName(QStringLiteral("m_pLabelDeviceName"));
    m_pLabelDeviceName->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    nameLayout->addWidget(m_pLabelDeviceName);
    grid->addWidget(nameFrame, 0, 0, 2, 1);
    m_pDeletePbt = new CorvaGUIToolkit::CPushButton(this);
    m_pDeletePbt->setObjectName(QStringLiteral("m_pDeletePbt"));
    m_pDeletePbt->setMinimumSize(50, 16);
    m_pDeletePbt->setStyleSheet(QStringLiteral("border: 0px solid;"));
    m_pDeletePbt->setText(tr("Cancel"));
    grid->addWidget(m_pDeletePbt, 0, 3);
    QLabel* progressTitle = RowLabel(this, "label_2", tr("Current Progress: "));
    progressTitle->setStyleSheet(QStringLiteral("color: rgb(193, 193, 193);"));
    grid->addWidget(progressTitle, 2, 0);
    m_pLabelResult = RowLabel(this, "m_pLabelResult");
    grid->addWidget(m_pLabelResult, 2, 1);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("m_pProgressBar"));
    m_pProgressBar->setFixedHeight(10);
    m_pProgressBar->setStyleSheet(QStringLiteral("color: rgb(110, 190, 86);"));
    grid->addWidget(m_pProgressBar, 2, 2, 1, 2);
    m_pLabelSearchResult = RowLabel(this, "m_pLabelSearchResult", tr("Search Result"));
    m_pLabelSearchResultData = RowLabel(this, "m_pLabelSearchResultData");
    grid->addWidget(m_pLabelSearchResult, 3, 0);
    grid->addWidget(m_pLabelSearchResultData, 3, 1);
    ShowOutcome(false);
    connect(m_pDeletePbt, &QPushButton::clicked, this, &CHFPDConflictTaskWidget::OnDeleteTask);
}

CHFPDConflictTaskWidget::~CHFPDConflictTaskWidget() = default;

void CHFPDConflictTaskWidget::SetDeviceName(std::string name)
{
    m_pLabelDeviceName->setText(CorvaGUIToolkit::ConvertToUnicode(name));
}

void CHFPDConflictTaskWidget::SetTaskProgress(int percent)
{
    m_pProgressBar->setValue(percent);
}

void CHFPDConflictTaskWidget::SetIPDevice(std::string guid, corvane::Device::DeviceCategory category)
{
    m_strDeviceGUID = std::move(guid);
    m_eCategory = category;
}

void CHFPDConflictTaskWidget::GetIPDevice(std::string& guid, corvane::Device::DeviceCategory& category) const
{
    guid = m_strDeviceGUID;
    category = m_eCategory;
}

void CHFPDConflictTaskWidget::SetCancelShow(bool show)
{
    m_pDeletePbt->setVisible(show);
}

void CHFPDConflictTaskWidget::ShowOutcome(bool shown)
{
    m_pLabelResult->setVisible(shown);
    m_pLabelSearchResult->setVisible(shown);
    m_pLabelSearchResultData->setVisible(shown);
    m_pProgressBar->setVisible(!shown);
}

void CHFPDConflictTaskWidget::SetCompleteStatus(int status, int resultCount, int progress)
{
    ShowOutcome(true);
    switch (status) {
        case kSucceeded:
            m_pLabelResult->setStyleSheet(QStringLiteral("color:#6ebe56;"));
            m_pLabelResult->setText(tr("Success"));
            m_pLabelSearchResultData->setText(QString::number(resultCount));
            break;
        case kFailed:
            m_pLabelResult->setStyleSheet(QStringLiteral("color:#da4236;"));
            m_pLabelResult->setText(tr("Failure"));
            break;
        case kStopped:
            m_pLabelResult->setStyleSheet(QStringLiteral("color:#c1c1c1;"));
            m_pLabelResult->setText(QString::number(progress) + QStringLiteral("% ") + tr("Stopped"));
            m_pLabelSearchResultData->setText(QString::number(resultCount));
            break;
        default:
            ShowOutcome(false);
            status = kRunning;
            break;
    }
    m_iCompleteStatus = status;
}

void CHFPDConflictTaskWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalClicked();
}

void CHFPDConflictTaskWidget::OnDeleteTask()
{
    emit SignalDelete();
}

}  // namespace Corvane
