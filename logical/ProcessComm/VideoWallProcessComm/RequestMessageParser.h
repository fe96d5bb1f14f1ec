#pragma once

// Turns a request document of the video-wall client into its request object.

#include <memory>
#include <string>

namespace Corvane {

class CRequestBase;

class CRequestMessageParser
{
public:
    // Null for a document that is no valid request of a known event.
    static std::unique_ptr<CRequestBase> Parse(const std::string& text);
};

}  // namespace Corvane
