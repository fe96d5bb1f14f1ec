#pragma once

namespace Corvane {

// Registers the report pages' pictures (control panel, tab and menu icons);
// the library is static, so its resources are registered by hand. Idempotent.
void InitReportPageResources();

}  // namespace Corvane
