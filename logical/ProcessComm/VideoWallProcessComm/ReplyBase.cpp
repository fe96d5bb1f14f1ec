#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/MessageNumber.h"

namespace Corvane {

CReplyBase::CReplyBase(CMarkupSTL& xml)
{
    if (xml.FindElem("result_value"))
        m_bResult = xml.GetData() == "1";
    else
        m_bValid = false;
    if (xml.FindElem("error_module"))
        m_nErrorModule = ReadMessageNumber<std::int32_t>(xml.GetData());
    else
        m_bValid = false;
    if (xml.FindElem("error_code"))
        m_nErrorCode = ReadMessageNumber<std::int32_t>(xml.GetData());
    else
        m_bValid = false;
}

}  // namespace Corvane
