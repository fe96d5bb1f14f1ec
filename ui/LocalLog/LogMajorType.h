#pragma once

#include <QString>

namespace com {

// The translated name of a device log's major type (1 alarm, 2 exception,
// 3 operation, 4 information); empty for any other value.
QString GetLogMajorType(int type);

}  // namespace com
