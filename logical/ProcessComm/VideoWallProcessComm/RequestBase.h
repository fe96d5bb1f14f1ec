#pragma once

// The common part of the requests the video-wall client sends.

class CMarkupSTL;

namespace Corvane {

class CRequestBase
{
public:
    virtual ~CRequestBase() = default;
    virtual int GetMessageType() const = 0;

    bool IsValid() const { return m_bValid; }

protected:
    // Positioned on the request's "event".
    explicit CRequestBase(CMarkupSTL& /*xml*/) {}

private:
    bool m_bValid = true;
};

}  // namespace Corvane
