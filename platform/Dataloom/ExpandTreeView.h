#pragma once

#include <QModelIndexList>

#include "CorvaGUIToolkit/TreeView.h"
#include "logical/Entity/StreamTypes.h"

namespace Dataloom {

// The tree of the resource panels: a double-click is reported with its
// index, and the rows chosen for viewing are reported with the stream to
// open them in.
class CExpandTreeView : public CorvaGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit CExpandTreeView(QWidget* parent = nullptr);

    // The selected rows (column 0), as the owner's "open" action takes them.
    QModelIndexList SelectedRows() const;

public slots:
    // Reports the selected rows with the stream to open them in; nothing
    // when no row is selected.
    void OpenSelected(corvane::Stream::StreamType streamType);

signals:
    void SignalDoubleClicked(const QModelIndex& index);
    void SignelModelIndexList(QModelIndexList indexes, corvane::Stream::StreamType streamType);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace Dataloom
