#pragma once

#include "xml/SchemaRules.h"
#include "xml/XmlString.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vkvr {

/// Walks a document as it is read and names each fault as its user would: the line, the key, the asset or
/// the section it stands in, the value and what was expected. Without rules it finds only broken XML.
class FaultFinder : public xercesc::DefaultHandler {
public:
    /// Thrown from a callback when reading on would say nothing more.
    struct Stop {};

    explicit FaultFinder(SchemaRules* rules) : rules_(rules) {}

    /// Each line reads "line N: ...", in the order of the file. Called once the reading has ended.
    std::vector<std::string> finish();

private:
    /// A text whose asset is named once the asset has been read to its end, for its "AID" may come last.
    struct Fault {
        XMLFileLoc line;
        std::string head;
        bool namesAsset;
        std::string tail;
    };

    struct Frame {
        std::string shown;
        XMLFileLoc line;
        const ElementRule* rule; ///< null where nothing is checked
        std::vector<XMLSize_t> counts;
        const ChildRule* lastChild = nullptr;
        XmlString text{};
        bool textCut = false;
        XMLFileLoc textLine = 0; ///< where text that may not stand here begins
    };

    struct Asset {
        std::size_t depth;
        XMLFileLoc line;
        std::optional<std::string> id;
        std::vector<Fault> faults;
    };

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name) override;
    void characters(const XMLCh* text, XMLSize_t length) override;
    void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    void warning(const xercesc::SAXParseException& fault) override;
    void error(const xercesc::SAXParseException& fault) override;
    void fatalError(const xercesc::SAXParseException& fault) override;

    void addUnknown(const std::string& name, const ElementRule* parent);
    void checkPlace(const ChildRule& child, Frame& parent);
    void checkAttributes(const Frame& frame, const xercesc::Attributes& attributes);
    void checkContent(const Frame& frame);
    void noteAsset(const xercesc::Attributes& attributes);

    /// A fault of the innermost element, which is known to the schema or not.
    void add(bool known, const std::string& tail);
    void addAt(XMLFileLoc line, bool known, const std::string& tail);
    void add(XMLFileLoc line, std::string text);
    void push(Fault fault);
    void closeAsset();
    std::string textOf(const Fault& fault) const;
    XMLFileLoc currentLine() const;

    SchemaRules* rules_;
    const xercesc::Locator* locator_ = nullptr;
    std::vector<Frame> frames_;
    std::optional<Asset> asset_;
    std::vector<std::string> lines_;
    std::size_t faultCount_ = 0;
    XMLFileLoc stoppedAt_ = 0;
};

} // namespace vkvr
