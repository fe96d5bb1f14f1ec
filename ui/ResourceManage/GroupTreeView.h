#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include "Dataloom/ExpandTreeView.h"

// The tree of every group tree of the device-management panel. Its
// multi-selection never mixes rows of different parents; a drag carries no
// data of its own (only the view's drag format) and shows the icon of the
// dragged kind; a drop of the view's own rows is reported as a pair of row
// numbers, always between rows, and the receiver moves what it moves.
class CGroupTreeView : public Dataloom::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);
    // Whether group (top-level) rows may be dragged.
    void SetDragRootItemEnable(bool enable) { m_bDragRootItem = enable; }
    // True: extended selection; false: single selection.
    void SetMultiSelectEnabled(bool enable);
    // The drag format of the view's drags, and the only one its drops take.
    void SetMimeType(const QString& mimeType) { m_strMimeType = mimeType; }
    QString GetMimeType() const { return m_strMimeType; }

    // What a drop of the pressed row at pos reports: iChild and iParent as
    // SignalDrop carries them. False when no signal is due.
    bool DropReport(const QPoint& pos, int& iChild, int& iParent) const;

signals:
    void SignalItemRightClicked(QModelIndex miItem);
    void SignalItemDoubleClicked(QModelIndex miItem);
    // iParent -1: groups were dropped before top-level row iChild; otherwise
    // resources before row iChild of top-level row iParent.
    void SignalDrop(int iChild, int iParent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RecordPress(const QPoint& pos);
    void SelectWholeRow(const QModelIndex& index, QItemSelectionModel::SelectionFlags flags);
    void PressWithCtrlOnChild(QMouseEvent* event);
    void PressWithShift(QMouseEvent* event);
    void StartDrag();
    bool CarriesFormat(const QMimeData* mimeData) const;
    // Whether pos lies in the lower half of the row rectangle.
    static bool InLowerHalf(const QRect& rect, const QPoint& pos);

    QPoint m_ptPress;
    QPersistentModelIndex m_pressedIndex;
    bool m_bDragRootItem = true;
    QString m_strMimeType = QStringLiteral("Group/Stream");
};
