#pragma once

// The common part of every reply of the video-wall client: the result and
// the error module and code that follow the event.

#include <cstdint>

class CMarkupSTL;

namespace Corvane {

class CReplyBase
{
public:
    virtual ~CReplyBase() = default;
    virtual int GetMessageType() const = 0;

    bool IsValid() const { return m_bValid; }
    // True only for the result text "1".
    bool GetResult() const { return m_bResult; }
    std::int32_t GetErrorModule() const { return m_nErrorModule; }
    std::int32_t GetErrorCode() const { return m_nErrorCode; }

protected:
    // Positioned on the reply's "event"; reads "result_value", "error_module"
    // and "error_code" in that order, each missing one making the reply invalid.
    explicit CReplyBase(CMarkupSTL& xml);

private:
    bool m_bValid = true;
    bool m_bResult = false;
    std::int32_t m_nErrorModule = 0;
    std::int32_t m_nErrorCode = 0;
};

}  // namespace Corvane
