// The help-call window's slots and the split menu's image button.
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <new>
#include <optional>

#include "libFoundry/Log.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/CallListModel.h"

namespace Corvane {

namespace {

const QColor kSlotColour(49, 49, 49);
const unsigned int kNoAlarm = 0xFFFFFFFF;
const char kWaitIcon[] = ":/Corvane/Images/AlarmForHelp/icon-alarmwait.png";

std::optional<unsigned int> SlotUnsignedOf(const QVariant& value)
{
    bool ok = false;
    const unsigned int number = value.toString().toUInt(&ok);
    return ok ? std::optional<unsigned int>(number) : std::nullopt;
}

}  // namespace

void Ui_SplitWidget::setupUi(QWidget* SplitWidget)
{
    SplitWidget->setObjectName(QStringLiteral("SplitWidget"));
    SplitWidget->resize(400, 300);
    SplitWidget->setWindowTitle(QStringLiteral("SplitWidget"));
    gridLayout = new QGridLayout(SplitWidget);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout = new QHBoxLayout;
    m_pLayout->setSpacing(0);
    gridLayout->addLayout(m_pLayout, 0, 0, 1, 1);
}

SplitWidget::SplitWidget(CAlarmModel* alarmModel, CCallListModel* callList, QWidget* parent)
    : QWidget(parent), m_pAlarmModel(alarmModel), m_pCallListModel(callList)
{
    if (!parent)
        return;
    m_pPreviewDlg = qobject_cast<AlarmForHelpPreviewDlg*>(parent);
    if (!m_pPreviewDlg)
        return;
    ui.setupUi(this);
    ui.m_pLayout->setContentsMargins(2, 2, 2, 2);
    setAcceptDrops(true);
}

SplitWidget::~SplitWidget()
{
    DestroyAlarmForHelpDlg();
}

void SplitWidget::SetBorderVisible(bool bVisible)
{
    m_bBorderVisible = bVisible;
    update();
}

void SplitWidget::StartPreview(CorvaGUIToolkit::CStandardItem* row)
{
    if (!row || m_pAlarmForHelpDlg)
        return;
    auto* pane = new (std::nothrow) AlarmForHelpDlg(row, m_pAlarmModel, this);
    if (!pane)
        return;
    m_pAlarmForHelpDlg = pane;
    if (ui.m_pLayout)
        ui.m_pLayout->addWidget(pane);
    m_bAvailable = false;
    if (m_pPreviewDlg)
        InsertIntoAlarmForHelpDlgSet(pane);
}

void SplitWidget::StopPreview()
{
    if (!m_pAlarmForHelpDlg)
        return;
    if (m_pAlarmForHelpDlg->IsManualRecord()) {
        // The pane asks for its end once the recording file is written.
        m_pAlarmForHelpDlg->StopPreview();
        return;
    }
    DestroyAlarmForHelpDlg();
}

void SplitWidget::DestroyAlarmForHelpDlg()
{
    if (!m_pAlarmForHelpDlg)
        return;
    AlarmForHelpDlg* pane = m_pAlarmForHelpDlg;
    m_pAlarmForHelpDlg = nullptr;
    delete pane;
    m_bAvailable = true;
}

void SplitWidget::StopVoiceTalk() const
{
    if (m_pAlarmForHelpDlg)
        m_pAlarmForHelpDlg->StopVoiceTalk();
}

bool SplitWidget::IsManualRecord() const
{
    return m_pAlarmForHelpDlg && m_pAlarmForHelpDlg->IsManualRecord();
}

void SplitWidget::InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane)
{
    if (pane && m_pPreviewDlg)
        m_pPreviewDlg->InsertIntoAlarmForHelpDlgSet(pane);
}

void SplitWidget::RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane)
{
    if (m_pPreviewDlg)
        m_pPreviewDlg->RemoveFromAlarmForHelpDlgSet(pane);
}

void SplitWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_bBorderVisible ? QColor(Qt::red) : kSlotColour, 1));
    painter.setBrush(kSlotColour);
    painter.drawRect(0, 0, width(), height() - 1);
}

CorvaGUIToolkit::CStandardItem* SplitWidget::DroppableRow(const QString& qstrText) const
{
    if (!qstrText.contains(QLatin1Char('|')))
        return nullptr;
    const QStringList parts = qstrText.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return nullptr;
    bool ok = false;
    const unsigned int uSeqNumber = parts[0].toUInt(&ok);
    if (!ok || !m_pPreviewDlg || !m_pCallListModel)
        return nullptr;
    CorvaGUIToolkit::CStandardItem* row = m_pCallListModel->GetItem(uSeqNumber, parts[1]);
    if (!row)
        return nullptr;
    const std::optional<unsigned int> alarmIndex = SlotUnsignedOf(row->data(CallRoleAlarmIndex));
    const std::optional<unsigned int> status = SlotUnsignedOf(row->data(CallRoleStatus));
    if (!alarmIndex || *alarmIndex == kNoAlarm || !status || *status != unsigned(CallWaiting))
        return nullptr;
    if (row->data(CallRoleDeviceName).toString().isEmpty() || !m_bAvailable)
        return nullptr;
    return row;
}

void SplitWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppableRow(event->mimeData()->text())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void SplitWidget::dropEvent(QDropEvent* event)
{
    if (!m_bAvailable)
        return;
    CorvaGUIToolkit::CStandardItem* row = DroppableRow(event->mimeData()->text());
    if (!row)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    row->setData(int(CallShown), CallRoleStatus);
    row->setData(QIcon(QString::fromLatin1(kWaitIcon)), Qt::DecorationRole);
    StartPreview(row);
}

}  // namespace Corvane

CImageButton::CImageButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

CImageButton::~CImageButton() = default;

void CImageButton::AttachBasePixmap(QPixmap background)
{
    {
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(background.rect(), m_pixmapBase);
    }
    m_pixmapShow = background;
    update();
}

bool CImageButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        AttachBasePixmap(m_pixmapNormal);
        break;
    case QEvent::EnabledChange:
        AttachBasePixmap(isEnabled() ? m_pixmapNormal : m_pixmapDisable);
        break;
    case QEvent::HoverEnter:
        AttachBasePixmap(m_pixmapHover);
        break;
    case QEvent::HoverLeave:
        AttachBasePixmap(m_pixmapNormal);
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CImageButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixmapShow);
}
