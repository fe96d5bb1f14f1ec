#pragma once

#include <QString>

namespace com {

// The translated text (context "QObject") of a device operation log's minor
// type; empty for a code without one. Any thread.
QString GetOperationLogMinorType(int minor);

}  // namespace com
