#include "ui/AlarmEvent/CallListModel.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/AlarmEvent/AlarmForHelpDlg.h"

namespace Corvane {

namespace {

const char kCallListRootIcon[] = ":/Corvane/Tree/Images/Public/Control/Tree/DefaultViewGroup.png";
constexpr int kDragPixmapSize = 48;

std::optional<unsigned int> UIntRole(const QStandardItem& row, int role)
{
    bool ok = false;
    const unsigned int value = row.data(role).toUInt(&ok);
    return ok ? std::optional<unsigned int>(value) : std::nullopt;
}

std::optional<int> IntRole(const QStandardItem& row, int role)
{
    bool ok = false;
    const int value = row.data(role).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<std::string> GuidRole(const QStandardItem& row)
{
    const QVariant guid = row.data(CallRoleDeviceGUID);
    return guid.isValid() ? std::optional<std::string>(guid.toString().toUtf8().toStdString()) : std::nullopt;
}

// The row's device, camera and status, when all three read.
struct CallKey
{
    std::string guid;
    unsigned int camera;
    int status;
};

std::optional<CallKey> KeyOf(const QStandardItem* row)
{
    if (!row)
        return std::nullopt;
    const auto guid = GuidRole(*row);
    const auto camera = UIntRole(*row, CallRoleCameraID);
    const auto status = IntRole(*row, CallRoleStatus);
    if (!guid || !camera || !status)
        return std::nullopt;
    return CallKey{*guid, *camera, *status};
}

}  // namespace

CCallListModel::CCallListModel(QObject* parent) : CStandardItemModel(parent)
{
    m_pRootItem = new CorvaGUIToolkit::CStandardItem(tr("Alarm List"));
    m_pRootItem->setData(0xFFFFFFFFu, CallRoleAlarmIndex);
    m_pRootItem->setData(QString(), CallRoleDeviceName);
    m_pRootItem->setData(QIcon(QString::fromLatin1(kCallListRootIcon)), Qt::DecorationRole);
    appendRow(m_pRootItem);
}

CCallListModel::~CCallListModel() = default;

CorvaGUIToolkit::CStandardItem* CCallListModel::AppendRow(CorvaGUIToolkit::CStandardItem* parent,
                                                          const CallListStruct& call)
{
    if (!parent)
        return nullptr;
    auto* row = new CorvaGUIToolkit::CStandardItem(call.qstrDeviceName);
    row->setData(m_uSeqNumber++, CallRoleSeqNumber);
    row->setData(call.uAlarmIndex, CallRoleAlarmIndex);
    row->setData(QString::fromUtf8(call.guidDevice.c_str()), CallRoleDeviceGUID);
    row->setData(call.qstrDeviceName, CallRoleDeviceName);
    row->setData(call.qstrCIDCode, CallRoleCIDCode);
    row->setData(call.uCameraID, CallRoleCameraID);
    row->setData(call.iStatus, CallRoleStatus);
    row->setData(call.icon, Qt::DecorationRole);
    parent->insertRow(parent->rowCount(), row);
    m_listItems.append(row);
    return row;
}

bool CCallListModel::CanAppend(const std::string& guidDevice, unsigned int uCameraID) const
{
    for (const CorvaGUIToolkit::CStandardItem* row : m_listItems) {
        const auto key = KeyOf(row);
        if (key && key->guid == guidDevice && key->camera == uCameraID && key->status != CallOver)
            return false;
    }
    return true;
}

QList<CorvaGUIToolkit::CStandardItem*> CCallListModel::GetTimeoutItemList(const std::string& guidDevice,
                                                                           unsigned int uCameraID) const
{
    QList<CorvaGUIToolkit::CStandardItem*> timedOut;
    for (CorvaGUIToolkit::CStandardItem* row : m_listItems) {
        const auto key = KeyOf(row);
        if (key && key->guid == guidDevice && key->camera == uCameraID && key->status == CallTimedOut &&
            AlarmForHelpMgr::Instance()->CompareCameraID(key->guid, key->camera))
            timedOut.append(row);
    }
    return timedOut;
}

bool CCallListModel::HandleFinished() const
{
    for (const CorvaGUIToolkit::CStandardItem* row : m_listItems) {
        const auto status = row ? IntRole(*row, CallRoleStatus) : std::nullopt;
        if (status && (*status == CallShown || *status == CallWaiting || *status == CallAnswered))
            return false;
    }
    return true;
}

CorvaGUIToolkit::CStandardItem* CCallListModel::GetItem(unsigned int uSeqNumber, const QString& qstrDeviceName) const
{
    for (CorvaGUIToolkit::CStandardItem* row : m_listItems) {
        const auto number = row ? UIntRole(*row, CallRoleSeqNumber) : std::nullopt;
        if (number && *number == uSeqNumber && row->data(CallRoleDeviceName).toString() == qstrDeviceName)
            return row;
    }
    return nullptr;
}

void CCallListModel::Clear()
{
    m_uSeqNumber = 0;
    for (CorvaGUIToolkit::CStandardItem* row : qAsConst(m_listItems)) {
        QStandardItem* parent = row ? row->parent() : nullptr;
        if (parent)
            parent->removeRow(row->row());
    }
    m_listItems.clear();
    m_pRootItem->removeRows(0, m_pRootItem->rowCount());
}

std::optional<QString> CallDragText(const QStandardItem& row)
{
    const auto number = UIntRole(row, CallRoleSeqNumber);
    if (!number)
        return std::nullopt;
    return QString::number(*number) + QStringLiteral("|") + row.data(CallRoleDeviceName).toString();
}

AlarmListTreeView::AlarmListTreeView(QWidget* parent) : CTreeView(parent) {}

AlarmListTreeView::~AlarmListTreeView() = default;

void AlarmListTreeView::SetModel(QStandardItemModel* model)
{
    setModel(model);
    m_pModel = model;
}

void AlarmListTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_ptDragStart = event->pos();
    QTreeView::mousePressEvent(event);
}

void AlarmListTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = (event->buttons() & Qt::LeftButton) &&
                          (event->pos() - m_ptDragStart).manhattanLength() >= QApplication::startDragDistance();
    const QStandardItem* row = dragging && currentIndex().isValid() && m_pModel
                                   ? m_pModel->itemFromIndex(currentIndex())
                                   : nullptr;
    if (const std::optional<QString> text = row ? CallDragText(*row) : std::nullopt) {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(*text);
        drag->setMimeData(mime);
        drag->setPixmap(row->icon().pixmap(kDragPixmapSize, kDragPixmapSize, QIcon::Normal, QIcon::Off));
        drag->exec(Qt::CopyAction);
    }
    QTreeView::mouseMoveEvent(event);
}

}  // namespace Corvane
