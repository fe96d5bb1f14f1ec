#pragma once

#include <cstdint>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QSpinBox;

namespace CorvaPlayWindow {

// The dialog in which the operator links a camera to an access-control door.
// This form takes the door's element ID in a plain number field; the tree of
// door groups to choose from is not built yet.
class CLinkageAccessPoint : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr std::uint32_t kNoDoor = 0xFFFFFFFF;

    explicit CLinkageAccessPoint(QWidget* parent);

    void SetAccessPoint(std::uint32_t uDoorID);
    // kNoDoor while the field is empty.
    std::uint32_t GetAccessPoint() const;

private:
    QSpinBox* m_pSpinDoor = nullptr;
};

}  // namespace CorvaPlayWindow
