#pragma once

// The common part of the requests the video-wall client sends.

class CMarkupSTL;

namespace Corvane {

class CRequestBase
{
public:
    virtual ~CRequestBase() = default;
    virtual int GetMessageType() const = 0;

    // A request needs nothing beyond its event.
    bool IsValid() const { return true; }

protected:
    // Positioned on the request's "event".
    explicit CRequestBase(CMarkupSTL& /*xml*/) {}
};

}  // namespace Corvane
