#pragma once

// The encoding-channel view of the import page: one entry
// per device of the page's device model with its channels below, each
// channel to tick for an import, and a device's own "Import to Group".

#include <QFrame>
#include <QList>
#include <QModelIndex>

class QTreeWidget;
class QTreeWidgetItem;
class CEncodeDeviceCombinationModel;

class CChannelCaptureList : public QFrame
{
    Q_OBJECT

public:
    explicit CChannelCaptureList(QWidget* parent);

    void SetDeviceModel(CEncodeDeviceCombinationModel* model);
    // Appends the channel rows of the ticked channels, device by device.
    bool GetSelectedChannels(QList<QModelIndex>& channels);
    void ShowAllDevices();
    void ShowDevice(const QModelIndex& device);
    // Asks the device to refresh; the list follows the model.
    void RefreshDeviceChannelsCaptures(const QModelIndex& device);
    void UpdateStatus();
    void SetPicListFolded(bool folded);
    // The list itself, for the page's and the tests' hands.
    QTreeWidget* View() const { return m_pTree; }

signals:
    void SignalPictureListImport(QModelIndex miIndex);
    void SignalMoveToNextChannel();

private slots:
    void OnModelChanged();
    void OnMoveToNext();
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    void ShowChannelPictureList();

    CEncodeDeviceCombinationModel* m_pDeviceModel = nullptr;
    QTreeWidget* m_pTree = nullptr;
    bool m_bImportAllowed = false;
};
