#pragma once

#include <cstdint>
#include <memory>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QAbstractItemModel;
class Ui_CLinkageAccessPointDialog;

namespace CorvaPlayWindow {

// The dialog in which the operator links a camera to an access-control door
// chosen from the door groups, or removes the link. It only picks the door;
// the caller stores it.
class CLinkageAccessPoint : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr std::uint32_t kNoDoor = 0xFFFFFFFF;

    explicit CLinkageAccessPoint(QWidget* parent);
    ~CLinkageAccessPoint() override;

    // Checks the box and shows the door when the door groups hold it.
    void SetAccessPoint(std::uint32_t uDoorID);
    // The door chosen when the dialog was accepted; kNoDoor for none.
    std::uint32_t GetDoorID() const { return m_uDoorID; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnOKBtnClicked();
    void OnEnableLinkageAccessPoint();
    void OnComboBoxTriggerAccessPointPressed(QModelIndex miIndex);

private:
    std::uint32_t m_uDoorID = kNoDoor;
    QAbstractItemModel* m_pDoorGroupModel = nullptr;
    std::unique_ptr<Ui_CLinkageAccessPointDialog> m_pUi;
};

}  // namespace CorvaPlayWindow
