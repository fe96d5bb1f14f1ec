#pragma once

#include <QModelIndex>

#include "CorvaGUIToolkit/TreeViewModel.h"

namespace ACC {

// A tree model in which at most one top-level row is checked: checking one
// unchecks the other top-level rows; their children are left alone.
class CSingleSelectModel : public CorvaGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CSingleSelectModel(QObject* parent = nullptr);

private slots:
    void OnDataChanged(QModelIndex miIndex);
};

}  // namespace ACC
