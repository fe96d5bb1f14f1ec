#pragma once

// Turns a reply document of the video-wall client into its reply object.

#include <memory>
#include <string>

namespace Corvane {

class CReplyBase;

class CReplyMessageParser
{
public:
    // Null for a document that is no valid reply of a known event.
    static std::unique_ptr<CReplyBase> Parse(const std::string& text);
};

}  // namespace Corvane
