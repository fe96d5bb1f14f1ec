#include "ui/MainWindow/ControlPanelManager.h"

namespace Corvane {

CControlPanelManager::CControlPanelManager(QObject* parent) : QObject(parent) {}

CControlPanelManager::~CControlPanelManager() = default;

}  // namespace Corvane
