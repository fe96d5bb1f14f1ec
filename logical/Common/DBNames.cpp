#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane {

const char* const kEntityDBName = "Entity";
const char* const kSystemDBName = "System";
const char* const kLocalDBName = "Local";

}  // namespace corvane
