#pragma once

#include "logical/PublicInterface/IDeviceLogTools.h"

namespace Corvane {

// The client's log tools for the device pages' recorder-edition devices: each
// request opens a new window of the recorder edition's log page or log-file
// viewer, which deletes itself when closed.
class CStornixLogTools final : public corvane::IDeviceLogTools
{
public:
    void OpenLogSearch(int loginHandle, QWidget* parent) override;
    void OpenLogFile(QWidget* parent) override;
};

}  // namespace Corvane
