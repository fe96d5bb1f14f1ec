#pragma once

// A small XML document with a moving position, in the manner of the classic
// markup kits: the element found last at the current level (the main
// position) and, below it, the child found last. Searches go forward from
// there and leave the position alone when they find nothing.

#include <memory>
#include <string>

#include "libFoundry/XmlCheck.h"

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

class CMarkupSTL
{
public:
    // TinyXML builds and frees its tree recursively: a document nesting deeper
    // than this is refused before it reaches the tree.
    static constexpr int kMaxDepth = Foundry::XmlCheck::kMaxDepth;

    CMarkupSTL();
    explicit CMarkupSTL(const std::string& document);
    ~CMarkupSTL();
    CMarkupSTL(const CMarkupSTL&) = delete;
    CMarkupSTL& operator=(const CMarkupSTL&) = delete;

    // Loads the text and goes to the top level, before its first element.
    // False, leaving an empty document, when the text is not well-formed XML,
    // has a document type, processing instructions or a NUL byte, or nests
    // deeper than kMaxDepth.
    bool SetDoc(const std::string& document);

    // The next element at the current level after the main position (any
    // element when name is null or empty); it becomes the main position and
    // the child position is cleared.
    bool FindElem(const char* name = nullptr);
    // The next child of the main position after the child position. With no
    // main position the first element of the level is taken first.
    bool FindChildElem(const char* name = nullptr);
    // The main position becomes the parent and its found child (if any) the
    // main position. False when there is no main position.
    bool IntoElem();
    // Back up one level: the parent becomes the main position again and the
    // element that was the main position its child. False at the top level.
    bool OutOfElem();

    // The text directly inside the main position or the child position;
    // empty when there is none.
    std::string GetData() const;
    std::string GetChildData() const;
    // The main position as a document of its own, tags included.
    std::string GetSubDoc() const;
    // The whole document as text.
    std::string GetDoc() const;

    // Adds an empty element after the main position (at the end of the
    // current level when there is none); it becomes the main position.
    bool AddElem(const char* name);
    // Sets an attribute of the main position; false without one or a name.
    bool SetAttrib(const char* name, const char* value);

    // Makes xml the start of a gateway setting document of configCmd: the
    // declaration, "table" with "head" and "params", and the position inside
    // its "data", where "devparam" elements follow. False when a step fails.
    static bool AddParamSetHeader(CMarkupSTL& xml, const char* configCmd);

private:
    // An empty document, positioned at its top level.
    void Clear();

    std::unique_ptr<TiXmlDocument> m_document;
    TiXmlNode* m_pParent = nullptr;
    TiXmlElement* m_pMain = nullptr;
    TiXmlElement* m_pChild = nullptr;
};
