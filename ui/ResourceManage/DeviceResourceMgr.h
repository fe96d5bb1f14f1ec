#pragma once

// The device-type tree at the left of the device tab: one node per enabled
// device kind that a manager plug-in supplies, and "Add Device Type" while a
// kind could still be enabled. Picking a node tells the panel which to show.

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

class CDeviceResourceModel;
class QLabel;
class QShowEvent;

namespace CorvaGUIToolkit {
class CTreeView;
}

class CDeviceResourceMgr : public QFrame
{
    Q_OBJECT

public:
    explicit CDeviceResourceMgr(QWidget* parent = nullptr);

    int GetItemTypeByIndex(const QModelIndex& index) const;
    void ShowAddDeviceTypeNode(bool show);
    void ReFreshDeviceTypeNode();
    // Sets the description line's text and tool tip.
    void SetLableInfo(QString text);
    void SetLableInfoToolTip(const QString& text);
    void SelectRootNode();
    CorvaGUIToolkit::CTreeView* GetTreeView() const { return m_pDeviceTreeView; }
    QLabel* GetLableInfo() const { return m_pLableInfo; }

signals:
    // The index the panel is to show; valid only while the signal is delivered.
    void SignalShowDeviceFram(const QModelIndex* pIndex);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnSlotSelectionChanged(QItemSelection selected, QItemSelection deselected);

private:
    CDeviceResourceModel* m_pModel = nullptr;
    CorvaGUIToolkit::CTreeView* m_pDeviceTreeView = nullptr;
    QLabel* m_pLableInfo = nullptr;
    bool m_bShown = false;
};
