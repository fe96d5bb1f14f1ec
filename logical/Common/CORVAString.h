#pragma once

#include <QString>

namespace Corvane {

// Mix-in that gives its derived classes the application's title; holds no data.
class CCORVAString
{
public:
    // The product's translated name.
    static QString GetWindowTitle();
};

}  // namespace Corvane
