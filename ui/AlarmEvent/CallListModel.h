#pragma once

// The help-call window's call list: a root row "Alarm List" with one row per
// call received, numbered, with the call's status, and the tree view from
// which the operator drags a waiting call onto a free pane.
#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TreeView.h"

class QStandardItemModel;

namespace Corvane {

// Item data of a call row.
enum CallListRole
{
    CallRoleSeqNumber = Qt::UserRole + 1,
    CallRoleAlarmIndex = Qt::UserRole + 2,
    CallRoleDeviceGUID = Qt::UserRole + 3,
    CallRoleDeviceName = Qt::UserRole + 4,
    CallRoleCIDCode = Qt::UserRole + 5,
    CallRoleCameraID = Qt::UserRole + 6,
    CallRoleStatus = Qt::UserRole + 7,
};

// 1 shown in a pane, 2 waiting for a free pane, 3 answered, 4 timed out, 5 over.
enum CallStatus
{
    CallShown = 1,
    CallWaiting = 2,
    CallAnswered = 3,
    CallTimedOut = 4,
    CallOver = 5,
};

class CCallListModel : public CorvaGUIToolkit::CStandardItemModel
{
public:
    struct CallListStruct
    {
        unsigned int uAlarmIndex = 0xFFFFFFFF;
        std::string guidDevice;
        QString qstrDeviceName;
        QString qstrCIDCode;
        unsigned int uCameraID = 0xFFFFFFFF;
        int iStatus = 0;
        QIcon icon;
    };

    explicit CCallListModel(QObject* parent = nullptr);
    ~CCallListModel() override;

    CorvaGUIToolkit::CStandardItem* RootItem() const { return m_pRootItem; }
    // The new call row, last under parent; null for a null parent.
    CorvaGUIToolkit::CStandardItem* AppendRow(CorvaGUIToolkit::CStandardItem* parent, const CallListStruct& call);
    // No call of that device and camera is still listed unless it is over.
    bool CanAppend(const std::string& guidDevice, unsigned int uCameraID) const;
    // The timed-out calls of that station's own camera.
    QList<CorvaGUIToolkit::CStandardItem*> GetTimeoutItemList(const std::string& guidDevice,
                                                               unsigned int uCameraID) const;
    // No call is shown, waiting or answered.
    bool HandleFinished() const;
    CorvaGUIToolkit::CStandardItem* GetItem(unsigned int uSeqNumber, const QString& qstrDeviceName) const;
    // The call rows in the order they were appended.
    const QList<CorvaGUIToolkit::CStandardItem*>& Rows() const { return m_listItems; }
    void Clear();

private:
    unsigned int m_uSeqNumber = 0;
    CorvaGUIToolkit::CStandardItem* m_pRootItem = nullptr;
    QList<CorvaGUIToolkit::CStandardItem*> m_listItems;
};

// "sequence number|device name" of a call row; none for the root row.
std::optional<QString> CallDragText(const QStandardItem& row);

class AlarmListTreeView : public CorvaGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit AlarmListTreeView(QWidget* parent = nullptr);
    ~AlarmListTreeView() override;

    void SetModel(QStandardItemModel* model);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_ptDragStart;
    QStandardItemModel* m_pModel = nullptr;
};

}  // namespace Corvane
