#pragma once

#include <QString>

class QAbstractItemModel;
class QModelIndex;

// The two actions of a device row in the merged device lists: "Refresh"
// (first action) and "Import to Group" (second action).
namespace DeviceRowActions {

// Transport devices and alarm panels have nothing the client could refresh,
// whether they were listed from the start or arrived later.
bool CanRefresh(const QModelIndex& device);
// Gives the top-level rows first to last their actions, "Refresh" only
// where it applies; texts as translated by the model's class.
void Decorate(QAbstractItemModel& model, int first, int last, const QString& refreshText,
              const QString& importText);

}  // namespace DeviceRowActions
