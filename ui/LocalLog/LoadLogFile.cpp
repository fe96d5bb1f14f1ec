#include "ui/LocalLog/LoadLogFile.h"

namespace Corvane {

LoadLogFile::LoadLogFile(QWidget* parent) : CUnavailableToolDialog(tr("Open Log File"), parent) {}

}  // namespace Corvane
