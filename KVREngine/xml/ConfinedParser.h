#pragma once

#include "xml/MyDOMErrorHandler.h"

#include <xercesc/parsers/DOMLSParserImpl.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vkvr {

/// A parser that opens the files it is given and nothing that a document names: no DOCTYPE, no external
/// entity, no other schema, no URL. Every problem becomes a message.
class ConfinedParser : public xercesc::DOMLSParserImpl, private xercesc::XMLEntityResolver {
public:
    explicit ConfinedParser(MyDOMErrorHandler& messages);

    /// Validates every later document against this schema, which may include files that lie beside it.
    void useSchema(const std::string& path);

    /// Null after a fatal error. The document belongs to the parser. Given `content`, those bytes stand for
    /// the file's.
    xercesc::DOMDocument* parseFile(const std::string& path,
                                    std::optional<std::string> content = std::nullopt);

    /// What is wrong with the document last parsed, one line per fault, each beginning "line N: ". Empty when
    /// its reading never began, as after an unusable schema or an unreadable file.
    std::vector<std::string> faultsInWords(const std::string& path);

private:
    template <class Work>
    void withSource(const std::string& path, std::optional<std::string> content, Work&& work);

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;
    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasInternalSubset, bool hasExternalSubset) override;
    void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount,
                      bool isEmpty, bool isRoot) override;
    void endElement(const xercesc::XMLElementDecl& element, unsigned uriId, bool isRoot,
                    const XMLCh* prefix) override;

    MyDOMErrorHandler& messages_;
    int depth_ = 0;
    bool schemaLoaded_ = false;
    bool parsed_ = false;
};

} // namespace vkvr
