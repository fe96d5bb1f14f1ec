#pragma once

#include <QObject>

namespace Corvane {

// Builds the frame's user interface once before the main window exists:
// control-panel manager, layouts, page registry and page descriptors, then
// the pages' own user interface; and takes it down at shutdown (also from
// its destructor, when shutdown did not). GUI thread.
class CInitGuiObject : public QObject
{
    Q_OBJECT

public:
    explicit CInitGuiObject(QObject* parent = nullptr);
    ~CInitGuiObject() override;

    bool InitGui();
    bool UnititGui();
    bool IsInitialised() const { return m_bInitialised; }

private:
    bool m_bInitialised = false;
};

}  // namespace Corvane
