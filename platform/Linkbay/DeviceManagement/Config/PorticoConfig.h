#pragma once

// The read and write of one parameter set of an access-control device as a
// gateway configuration document: root "table" with "head", "params"
// (configCmd) and "data" holding one "devparam" per parameter (id, cfgKey,
// cfgValue, optValue, option). A concrete configuration supplies the three
// conversions between its record T and the document's keys; this template
// owns the transport, the reply parsing and the setting document.
// Replies are outside input: what a reply does not say is never taken from
// an earlier one, and a reply that cannot be read fails with an error of its
// own.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Portico/Portico.h"
#include "libFoundry/Error.h"

namespace lbx {

// The logger of the gateway configuration exchange.
inline constexpr char kLbxLogger[] = "lbx";

// Size of the reply buffer of a read.
inline constexpr unsigned int kPorticoReplyBufferSize = 1048576;

namespace details {

// The gateway target of a device: zero-filled, at most 255 characters of the
// identifier, so that the text stays NUL-terminated.
Portico::struPorticoDevTarget MakePorticoTarget(const std::string& deviceId);

// Asks the device for the reply to query. On a gateway failure the gateway's
// error is the last error, the failure is logged (device and code) and the
// result is false.
bool ReadPorticoReply(const std::string& deviceId, const std::string& query, std::string& reply);

// Records that the reply of deviceId could not be read (last error
// {kSourceNetSDK, kPorticoErrBadDocument}) and logs it without the reply.
void ReportUnreadableReply(const std::string& deviceId, std::size_t replyLength);

// Fills result (emptied first) from a reply document; false when it fails the
// depth check (Foundry::XmlCheck: not well-formed, too deep) or has no root
// or no "data" under it.
bool ParsePorticoReply(const char* xml, std::map<std::string, std::string>& result);

// The "devparam" elements of a setting document, ids counted from 1 in key
// order, attribute texts escaped.
std::string BuildPorticoParamElements(const std::map<std::string, std::pair<std::string, std::string>>& params);

// The leading part of a document of configuration command configCmd: XML
// declaration, root, head, params and the opening of "data".
std::string PorticoDocumentHeader(int configCmd);
// The closing of a document begun with PorticoDocumentHeader.
inline constexpr char kPorticoDocumentEnd[] = "</data></table>";

// Strict decimal int: the whole text, optional sign; false otherwise.
bool ParsePorticoInt(const std::string& text, std::int32_t& value);

}  // namespace details

template <class T>
class AbstractPorticoConfigParams
{
public:
    AbstractPorticoConfigParams() = default;
    AbstractPorticoConfigParams(const AbstractPorticoConfigParams&) = delete;
    AbstractPorticoConfigParams& operator=(const AbstractPorticoConfigParams&) = delete;

    // params carries on entry the fields that select what is read (a door
    // number); on success it holds the device's values, on failure it is
    // untouched and the last error says why.
    virtual bool GetConfigParams(const std::string& deviceId, T& params);
    // On failure the gateway's error is the last error.
    virtual bool SetConfigParams(const std::string& deviceId, const T& params);

protected:
    // Writes m_strQueryXml from m_stParams.
    virtual void BuildQueryXML() = 0;
    // Fills params from m_mapResult; keys the reply did not carry leave
    // their field as it is.
    virtual void ConvertToParams(T& params) = 0;

public:
    // Fills m_mapResult from one reply: only this reply's keys.
    virtual bool ParseParamsXML(const char* xml);
    // Writes m_strParamsXml from m_strXmlHeader and m_mapParams; true.
    virtual bool BuildParamsXML();

protected:
    // Fills m_mapParams and m_strXmlHeader from params.
    virtual void ConvertFromParams(const T& params) = 0;

    ~AbstractPorticoConfigParams() = default;

    std::string m_strQueryXml;
    std::map<std::string, std::string> m_mapResult;
    T m_stParams{};
    std::string m_strParamsXml;
    std::string m_strXmlHeader;
    std::map<std::string, std::pair<std::string, std::string>> m_mapParams;

private:
    // The configuration objects are process-wide singletons that several
    // threads reach (the alarm linkage, the multi-authentication events):
    // a call holds this for its whole exchange.
    std::mutex m_callMutex;
};

// A record field bound to its document key: a number or a text.
template <class T>
struct PorticoField
{
    const char* key;
    std::int32_t T::*number;
    std::string T::*text;
};

// The three conversions of a configuration whose record is a list of fields,
// each under one key, selected by the fields whose keys the query carries.
template <class T>
class PorticoFieldConfig : public AbstractPorticoConfigParams<T>
{
protected:
    PorticoFieldConfig(int configCmd, std::vector<PorticoField<T>> fields, std::vector<std::string> selectorKeys)
        : m_nConfigCmd(configCmd), m_vecFields(std::move(fields)), m_vecSelectorKeys(std::move(selectorKeys))
    {
    }

    ~PorticoFieldConfig() = default;

    void BuildQueryXML() override;
    void ConvertToParams(T& params) override;
    void ConvertFromParams(const T& params) override;

private:
    std::string FieldText(const PorticoField<T>& field, const T& params) const;

    int m_nConfigCmd;
    std::vector<PorticoField<T>> m_vecFields;
    std::vector<std::string> m_vecSelectorKeys;
};

template <class T>
bool AbstractPorticoConfigParams<T>::GetConfigParams(const std::string& deviceId, T& params)
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    m_stParams = params;
    BuildQueryXML();
    std::string reply;
    if (!details::ReadPorticoReply(deviceId, m_strQueryXml, reply))
        return false;
    if (!ParseParamsXML(reply.c_str())) {
        details::ReportUnreadableReply(deviceId, reply.size());
        return false;
    }
    ConvertToParams(params);
    return true;
}

template <class T>
bool AbstractPorticoConfigParams<T>::SetConfigParams(const std::string& deviceId, const T& params)
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    ConvertFromParams(params);
    BuildParamsXML();
    if (Portico::Portico_SetDevConfig(details::MakePorticoTarget(deviceId), m_strParamsXml.c_str()) == 0)
        return true;
    Foundry::Error::SetLastError(Portico::Portico_GetLastError());
    return false;
}

template <class T>
bool AbstractPorticoConfigParams<T>::ParseParamsXML(const char* xml)
{
    return details::ParsePorticoReply(xml, m_mapResult);
}

template <class T>
bool AbstractPorticoConfigParams<T>::BuildParamsXML()
{
    m_strParamsXml = m_strXmlHeader + details::BuildPorticoParamElements(m_mapParams) + details::kPorticoDocumentEnd;
    return true;
}

template <class T>
std::string PorticoFieldConfig<T>::FieldText(const PorticoField<T>& field, const T& params) const
{
    return field.number ? std::to_string(params.*field.number) : params.*field.text;
}

template <class T>
void PorticoFieldConfig<T>::BuildQueryXML()
{
    std::map<std::string, std::pair<std::string, std::string>> selectors;
    for (const PorticoField<T>& field : m_vecFields) {
        for (const std::string& key : m_vecSelectorKeys) {
            if (key == field.key)
                selectors[key] = {FieldText(field, this->m_stParams), std::string()};
        }
    }
    this->m_strQueryXml = details::PorticoDocumentHeader(m_nConfigCmd) + details::BuildPorticoParamElements(selectors) +
                          details::kPorticoDocumentEnd;
}

template <class T>
void PorticoFieldConfig<T>::ConvertToParams(T& params)
{
    for (const PorticoField<T>& field : m_vecFields) {
        const auto found = this->m_mapResult.find(field.key);
        if (found == this->m_mapResult.end())
            continue;
        if (field.text)
            params.*field.text = found->second;
        else
            details::ParsePorticoInt(found->second, params.*field.number);  // a bad number keeps the field
    }
}

template <class T>
void PorticoFieldConfig<T>::ConvertFromParams(const T& params)
{
    this->m_strXmlHeader = details::PorticoDocumentHeader(m_nConfigCmd);
    this->m_mapParams.clear();
    for (const PorticoField<T>& field : m_vecFields)
        this->m_mapParams[field.key] = {FieldText(field, params), std::string()};
}

}  // namespace lbx
