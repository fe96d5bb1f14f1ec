#pragma once

#include <QString>

// Registers the guide pictures once; the pages built with them call it.
void InitGuideResources();

namespace Corvane {

// The style sheets the step indicators paint their icons and lines with.
// A picture is named relative to the guide's picture folder.
QString GuideStepIconStyle(const QString& picture);
QString GuideStepLineStyle(bool completed);

}  // namespace Corvane
