#pragma once

// The operator's words for the codes of the last-error record, translated in
// the client controller's context: the device SDK's error numbers and the
// client's own codes (entity model, accounts, requests of the plug-ins) and
// the network utility library's (its HTTP and SMTP clients).

#include <cstdint>

#include <QString>

namespace Dataloom::details {

QString DeviceSdkErrorText(std::int32_t code);
QString ClientErrorText(std::int32_t code);
QString NetworkUtilityErrorText(std::int32_t code);

}  // namespace Dataloom::details
