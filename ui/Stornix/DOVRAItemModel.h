#pragma once

#include <QStandardItemModel>

class QTreeView;

// The eight columns of the devices LAN discovery found, one row per device channel.
class CDOVRAItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CDOVRAItemModel(QTreeView* view);
};
