#pragma once

#include <QString>

namespace Corvane {

// The name the client shows in its titles, splash, messages and about box,
// for every class that shows it: the product name, "Orvel CMS" for the
// branded build, or the installation's own name when it provides one.
// Computed at every call, so a new translation shows at once.
class CCORVAString
{
public:
    QString GetWindowTitle() const;
    QString GetAppName() const;
};

}  // namespace Corvane
