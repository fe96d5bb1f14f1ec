#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "logical/PublicInterface/StreamTypes.h"

class QAbstractItemModel;
class QAction;
class QPoint;

namespace CorvaGUIToolkit {
class CMenu;
}

namespace Ui {
class CFCtrastTreeView;
}

// The camera panel of the face-comparison alarm page: a title line, a search
// box and the tree of groups and cameras. The tree's double-clicks,
// selection changes and stream-type requests reach the owner as the panel's
// own signals; the owner's answer (which stream type to mark) goes back to
// the tree through SetShowTpye.
class CFCtrastTreeView : public QWidget
{
    Q_OBJECT

public:
    explicit CFCtrastTreeView(QWidget* parent = nullptr);
    ~CFCtrastTreeView() override;

    // A null model is remembered, but the tree keeps showing the old one
    // and its selection changes are no longer passed on.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const;
    void SetExpanded(const QModelIndex& index, bool expanded);

    QModelIndex CurrentGroupViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    // Without a test: an invalid index clears the current index.
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // Only for a valid index of a shown model.
    void SetCurrentIndex(const QModelIndex& index);

    void SetTitle(const QString& title);
    void SetTitleVisible(bool visible);
    // Emits SignalCurrentIndexChanged with the tree's current index.
    void OnUpdate(bool);

    // The live-view stream type of the camera at that row of a shown
    // resource-tree model (not a proxy); 0 when there is none.
    corvane::Stream::StreamType GetCameraStreamType(const QModelIndex& index) const;
    // The camera stores the type itself; false when there is no camera or
    // the camera refuses the type.
    bool SetCameraStreamType(const QModelIndex& index, corvane::Stream::StreamType streamType);
    // Marks the stream type in the tree's own menu: bSame false marks none.
    void SetShowTpye(bool bSame, corvane::Stream::StreamType streamType);

    // The panel's own menus. Whichever of the two runs first decides the
    // menus; the other then adds nothing.
    void CreateMenu();
    void CreateMenuNew();

signals:
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalItemDoubleClicked(QModelIndex miIndex);
    void SignalGroupSet(QModelIndexList listIndexes);
    void SignelModelIndexList(QModelIndexList listIndexes, corvane::Stream::StreamType streamType);

public slots:
    // Only a camera under a group, and only while it is the one selected row.
    void GroupDoubleClicked(const QModelIndex& miIndex);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // The menus of CreateMenu(); nothing before they exist.
    void ItemRightClicked(const QModelIndex& miItem);
    // "Main Stream" and "Sub Stream" switch the one selected camera.
    void OnMenuTriggered();
    // The menus of CreateMenuNew(); nothing before they exist.
    void OnShowMenu(const QPoint& point);

private:
    bool IsSingleSelection() const;
    void BuildCameraMenu(bool streamEntries);
    void BuildGroupMenu(bool streamEntries);
    QAction* AddAction(CorvaGUIToolkit::CMenu* menu, const QString& text, const QString& icon);
    void OnGroupMenuStream(corvane::Stream::StreamType streamType);

    // Menus and actions, null until a menu-building operation makes them.
    CorvaGUIToolkit::CMenu* m_pCameraMenu = nullptr;
    QAction* m_pCameraModifyAction = nullptr;
    QAction* m_pCameraDeleteAction = nullptr;
    QAction* m_pCameraUpdateNameAction = nullptr;
    QAction* m_pMainStreamAction = nullptr;
    QAction* m_pSubStreamAction = nullptr;
    CorvaGUIToolkit::CMenu* m_pGroupMenu = nullptr;
    QAction* m_pExpandAllAction = nullptr;
    QAction* m_pShrinkAllAction = nullptr;
    QAction* m_pGroupModifyAction = nullptr;
    QAction* m_pGroupDeleteAction = nullptr;
    QAction* m_pGroupUpdateNameAction = nullptr;
    QAction* m_pAllMainStreamAction = nullptr;
    QAction* m_pAllSubStreamAction = nullptr;

    std::unique_ptr<Ui::CFCtrastTreeView> ui;
    QPointer<QAbstractItemModel> m_pModel;
};
