#include "LiveViewApp/CameraTreeModel.h"

#include <QDataStream>
#include <QImage>
#include <QMimeData>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "LiveViewApp/PageConstants.h"
#include "libFoundry/Log.h"

namespace LiveViewApp {

namespace {

const char kCameraTreeMimeType[] = "application/x-corvane-camera-ids";

Dataloom::LogicNodeParam CamerasOnly()
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    return param;
}

// A row icon with a white form of itself for selected rows. Left to the
// style, a selected row tints its icon with the highlight colour, into which
// the blue camera all but vanishes.
QIcon RowIcon(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull()) {
        FOUNDRY_LOG_ERROR(kLogger, "The tree icon %s cannot be read; its rows show none.", qUtf8Printable(path));
        return QIcon();
    }
    QImage white = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < white.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (int x = 0; x < white.width(); ++x)
            line[x] = qRgba(255, 255, 255, qAlpha(line[x]));
    }
    QIcon icon(picture);
    icon.addPixmap(QPixmap::fromImage(white), QIcon::Selected);
    return icon;
}

}  // namespace

CCameraTreeModel::CCameraTreeModel(corvane::IGroupManager* groupManager, QObject* parent)
    : CEncodeLogicModel(groupManager, parent, CamerasOnly()),
      m_groupIcon(RowIcon(QStringLiteral(":/LiveViewApp/Images/Group.png"))),
      m_cameraIcon(RowIcon(QStringLiteral(":/LiveViewApp/Images/Camera.png")))
{
}

bool CCameraTreeModel::IsCamera(const QModelIndex& index)
{
    return index.isValid() && index.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::CameraNode;
}

unsigned int CCameraTreeModel::CameraID(const QModelIndex& index)
{
    return index.data(CorvaGUIToolkit::CameraIDRole).toUInt();
}

std::vector<unsigned int> CCameraTreeModel::DraggedCameras(const QMimeData* data)
{
    std::vector<unsigned int> ids;
    if (!data || !data->hasFormat(QString::fromLatin1(kCameraTreeMimeType)))
        return ids;
    QDataStream stream(data->data(QString::fromLatin1(kCameraTreeMimeType)));
    while (!stream.atEnd()) {
        quint32 id = 0;
        stream >> id;
        if (stream.status() != QDataStream::Ok)
            break;
        ids.push_back(id);
    }
    return ids;
}

QVariant CCameraTreeModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DecorationRole || index.column() != 0)
        return CEncodeLogicModel::data(index, role);
    return IsCamera(index) ? m_cameraIcon : m_groupIcon;
}

Qt::ItemFlags CCameraTreeModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = CEncodeLogicModel::flags(index);
    return IsCamera(index) ? flags | Qt::ItemIsDragEnabled : flags & ~Qt::ItemIsDragEnabled;
}

QStringList CCameraTreeModel::mimeTypes() const
{
    return {QString::fromLatin1(kCameraTreeMimeType)};
}

// Only camera rows travel; a drag of groups alone carries nothing.
QMimeData* CCameraTreeModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    bool any = false;
    for (const QModelIndex& index : indexes) {
        if (index.column() != 0 || !IsCamera(index))
            continue;
        stream << quint32(CameraID(index));
        any = true;
    }
    if (!any)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCameraTreeMimeType), encoded);
    return data;
}

Qt::DropActions CCameraTreeModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

}  // namespace LiveViewApp
