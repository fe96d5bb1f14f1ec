#include "Featrix/FaceDataRecord.h"

#include <libxml/xmlsave.h>

#include "Featrix/FeatrixXml.h"

namespace Featrix {

namespace face_data_record {

constexpr char kRecordRoot[] = "FaceAppendData";

void AddText(xmlNode* parent, const char* name, const std::string& text)
{
    xmlNewTextChild(parent, nullptr, BAD_CAST name, BAD_CAST text.c_str());
}

std::string Dump(xmlDoc* document)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &text, &size, "UTF-8");
    std::string dumped = text ? std::string(reinterpret_cast<const char*>(text), std::size_t(size)) : std::string();
    xmlFree(text);
    return dumped;
}

// The list element of a record read back as a list document of its own.
std::vector<PersonInfoExtendCfg> ReadExtendList(const xmlNode* list)
{
    if (!list)
        return {};
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, list->doc, const_cast<xmlNode*>(list), 0, 0);
    const std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), std::size_t(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return PersonnalInfoExtendListConfig(text).GetList();
}

}  // namespace face_data_record

FaceDataRecordCfg::FaceDataRecordCfg(const std::string& text)
{
    using details::ChildText;
    if (text.empty())
        return;
    const details::XmlDocument document = details::ReadDocument(text, face_data_record::kRecordRoot, "face record");
    if (!document)
        return;
    const xmlNode* root = xmlDocGetRootElement(document.get());
    strBornTime = ChildText(root, "bornTime");
    strName = ChildText(root, "name");
    strSex = ChildText(root, "sex");
    strProvince = ChildText(root, "province");
    strCity = ChildText(root, "city");
    strCertificateType = ChildText(root, "certificateType");
    const xmlNode* list = nullptr;
    for (const xmlNode* child = root->children; child; child = child->next) {
        bCertificateNumber = bCertificateNumber || details::IsElement(child, "certificateNumber");
        bPhoneNumber = bPhoneNumber || details::IsElement(child, "phoneNumber");
        if (details::IsElement(child, "PersonInfoExtendList"))
            list = child;
    }
    strCertificateNumber = ChildText(root, "certificateNumber");
    strPhoneNumber = ChildText(root, "phoneNumber");
    vecPersonInfoExtend = face_data_record::ReadExtendList(list);
}

std::string FaceDataRecordCfg::StructToXML(const FaceDataRecordCfg& record)
{
    using face_data_record::AddText;
    details::XmlDocument document(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST face_data_record::kRecordRoot);
    xmlDocSetRootElement(document.get(), root);
    AddText(root, "bornTime", record.strBornTime);
    AddText(root, "name", record.strName);
    AddText(root, "sex", record.strSex);
    AddText(root, "province", record.strProvince);
    AddText(root, "city", record.strCity);
    AddText(root, "certificateType", record.strCertificateType);
    if (record.bCertificateNumber)
        AddText(root, "certificateNumber", record.strCertificateNumber);
    if (!record.vecPersonInfoExtend.empty()) {
        xmlNode* list = xmlNewChild(root, nullptr, BAD_CAST "PersonInfoExtendList", nullptr);
        for (const PersonInfoExtendCfg& item : record.vecPersonInfoExtend) {
            xmlNode* entry = xmlNewChild(list, nullptr, BAD_CAST "PersonInfoExtend", nullptr);
            AddText(entry, "id", std::to_string(item.iID));
            AddText(entry, "enable", item.bEnable ? "true" : "false");
            AddText(entry, "name", item.strName);
            AddText(entry, "value", item.strValue);
        }
    }
    if (record.bPhoneNumber)
        AddText(root, "phoneNumber", record.strPhoneNumber);
    return face_data_record::Dump(document.get());
}

}  // namespace Featrix
