#pragma once

class QWidget;

// Whether the client starts with the operating system. Callers make one on
// the stack and run its dialog with ShowAutoRun.
class CAutoRun
{
public:
    // Runs the "AutoRun Configuration" dialog modally on parent; its result.
    int ShowAutoRun(QWidget* parent);
};
