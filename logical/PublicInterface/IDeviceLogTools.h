#pragma once

class QWidget;

namespace corvane {

// What the client offers a device page for the log of a PC-based recorder
// edition device: the log search over the device's login and the viewer of
// the log files saved from it. GUI thread only; the client owns the tools
// and keeps them as long as the device pages it hands them to.
class IDeviceLogTools
{
public:
    virtual ~IDeviceLogTools() = default;

    // Opens the recorder edition's log search over that login, on parent.
    virtual void OpenLogSearch(int loginHandle, QWidget* parent) = 0;
    // Opens the recorder edition's log-file viewer on parent.
    virtual void OpenLogFile(QWidget* parent) = 0;
};

}  // namespace corvane
