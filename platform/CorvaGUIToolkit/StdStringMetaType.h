#pragma once

// std::string as a QVariant value, for item data that keeps a byte string as
// it is (registered under the name "std::string" by who stores it).

#include <string>

#include <QMetaType>

Q_DECLARE_METATYPE(std::string)
