#pragma once

#include <string>

#include "libFoundry/Singleton.h"

class QDomDocument;

namespace corvane {

struct IdentifyData;

// Looks after the client's identification settings, kept by the base
// library's identification utility: starts and releases the utility, makes
// fresh settings, and exchanges them with other installations as an XML
// identification file. The file's keys are encrypted under the default AES
// parameters of the data-encryption manager, which every installation shares,
// so a file exported by one client is read by another; no key is ever logged.
// The process-wide object is Foundry::CSingleton<CAuthenticationManager>::Instance().
class CAuthenticationManager : public Foundry::CSingleton<CAuthenticationManager>
{
public:
    // The utility's result; 0 marks the manager initialised, and
    // Foundry::IdentifyUtil::kNoSettings (0x8000000E) asks for SetAuthCfgInfo.
    int AuthenticationInit();
    // False, still initialised, when the utility refuses to release.
    bool AuthenticationFini();
    bool IsInitialised() const { return m_bInitialised; }

    // Whether stored settings can be read.
    bool IsAuthCfgInfoValid();
    // Stores fresh settings: AES, ECB, sha256, 128-bit keys, and a salt and a
    // secret key of 16 Base64 characters made from new GUIDs.
    bool SetAuthCfgInfo();

    // Writes the stored settings to the identification file at path (UTF-8).
    // False, writing nothing, when they cannot be read or their keys encrypted.
    bool ExportAuthCfgInfo(const std::string& path);
    // Reads, checks and stores the settings of the file at path; false, with
    // the stored settings unchanged, for a file that cannot be read or fails
    // CheckParam.
    bool ImportAuthCfgInfo(const std::string& path);

    // Appends the declaration and the Identify tree; false, with the document
    // untouched, for a null document or a key that cannot be encrypted.
    bool BuildIdentifyInfoXml(const IdentifyData& data, QDomDocument* doc);
    // Fills data from the document's first element, whatever its name; a
    // missing element leaves its field as it was.
    void ParseIdentifyInfoXml(QDomDocument* doc, IdentifyData& data);
    // The rules an imported file must meet.
    bool CheckParam(const IdentifyData& data);
    // True for an empty text or one of ASCII digits only.
    bool isDigit(const std::string& text);

private:
    bool m_bInitialised = false;
};

}  // namespace corvane
