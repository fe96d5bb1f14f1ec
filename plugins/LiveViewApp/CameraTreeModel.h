#pragma once

#include <vector>

#include <QIcon>

#include "Dataloom/EncodeLogicModel.h"

class QMimeData;

namespace corvane {
class IGroupManager;
}

namespace LiveViewApp {

// The site's cameras under their groups, for the pages' camera trees: the
// client's camera tree with an icon per row, and camera rows that can be
// dragged onto a video window. A drag carries the dragged cameras' IDs.
class CCameraTreeModel : public Dataloom::CEncodeLogicModel
{
    Q_OBJECT

public:
    // Without a group manager the tree stays empty.
    CCameraTreeModel(corvane::IGroupManager* groupManager, QObject* parent);

    // The camera IDs a drag of this model carries; empty for other data.
    static std::vector<unsigned int> DraggedCameras(const QMimeData* data);
    // The camera of a row; false for a group row or an invalid index.
    static bool IsCamera(const QModelIndex& index);
    static unsigned int CameraID(const QModelIndex& index);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    QIcon m_groupIcon;
    QIcon m_cameraIcon;
};

}  // namespace LiveViewApp
