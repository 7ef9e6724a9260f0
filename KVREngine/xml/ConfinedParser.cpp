/*
 * Runs Xerces on bytes read beforehand and turns refusals and read failures into messages of one
 * shared handler. Schema and document both pass through withSource, which gets the bytes, resets
 * the nesting depth and catches what the callbacks throw during the scan. The order of calls is
 * useSchema, if a schema is wanted, then parseFile, then faultsInWords. Once the handler has seen
 * a fatal message, parseFile returns null without reading.
 */
#include "xml/ConfinedParser.h"

#include "platform/Files.h"
#include "xml/FaultsInWords.h"
#include "xml/XmlString.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace vkvr {
namespace {

using xercesc::XMLUni;

/// The serialiser recurses once per level, so an absurdly nested document would overflow the stack.
constexpr int kDeepestNesting = 200;

// Thrown by the callbacks to end the scan at once, and caught in withSource. It takes the line
// along from where the scanner stands at the throw.
struct Refusal {
    const char* reason;
    XMLFileLoc line;
};

/// The bytes of a file, read by us: Xerces would take the path for a URL, in the host's code page.
class FileSource : public xercesc::MemBufInputSource {
public:
    explicit FileSource(const std::string& path) : FileSource(path, ReadFile(path)) {}

    FileSource(const std::string& path, std::string content)
        : MemBufInputSource(nullptr, 0, ToXmlString(path).c_str()), content_(std::move(content))
    {
        // The base is built before content_ exists, so it starts with no bytes and gets them here.
        // It keeps a pointer, not a copy: content_ must not change while a parser reads.
        resetMemBufInputSource(reinterpret_cast<const XMLByte*>(content_.data()), content_.size());
    }

private:
    std::string content_;
};

/// The parser's own messages, "Error: text 12", as "line 12: text", for a fault that the second reading
/// does not see.
std::vector<std::string> MessagesWithLines(const std::vector<std::string>& messages)
{
    std::vector<std::string> lines;
    for (const std::string& message : messages) {
        // Without ": " the sum npos + 2 wraps to 1, which the test text > 1 drops. In "Error: text
        // 12" text is 7 and number is 12, so 12 - 1 - 7 = 4 letters are kept.
        const std::size_t text = message.find(": ") + 2;
        const std::size_t number = message.rfind(' ') + 1;
        XMLFileLoc line = 0;
        std::from_chars(message.data() + number, message.data() + message.size(), line);
        if (line > 0 && text > 1 && number > text)
            lines.push_back("line " + std::to_string(line) + ": " + message.substr(text, number - 1 - text));
    }
    return lines;
}

} // namespace

ConfinedParser::ConfinedParser(MyDOMErrorHandler& messages) : messages_(messages)
{
    // setParameter takes a void pointer that Xerces casts back to DOMErrorHandler, so the pointer
    // must have exactly that type before it is passed.
    setParameter(XMLUni::fgDOMErrorHandler, static_cast<xercesc::DOMErrorHandler*>(&messages_));
    for (const XMLCh* feature :
         {XMLUni::fgDOMDatatypeNormalization, XMLUni::fgDOMValidate, XMLUni::fgDOMNamespaces,
          XMLUni::fgDOMValidateIfSchema, XMLUni::fgXercesSchema, XMLUni::fgXercesSchemaFullChecking,
          XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD})
        setParameter(feature, false);
    // With this on, a null from resolveEntity means that nothing is opened; otherwise Xerces would
    // go on to open the name itself.
    setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // Indentation is written anew anyway, and would double the nodes of a large deal.
    setParameter(XMLUni::fgDOMElementContentWhitespace, false);
}

template <class Work>
void ConfinedParser::withSource(const std::string& path, std::optional<std::string> content, Work&& work)
{
    try {
        FileSource file(path, content ? std::move(*content) : ReadFile(path));
        file.setCopyBufToStream(false);
        xercesc::Wrapper4InputSource source(&file, false);
        // A refusal leaves the depth where it was, since no endElement follows; without the reset
        // the next document would start too deep.
        depth_ = 0;
        work(source);
    } catch (const std::system_error& failure) {
        messages_.addFatal(failure.what(), 0);
    } catch (const Refusal& refusal) {
        messages_.addFatal(refusal.reason, refusal.line);
    }
}

void ConfinedParser::useSchema(const std::string& path)
{
    for (const XMLCh* feature : {XMLUni::fgDOMValidate, XMLUni::fgDOMNamespaces, XMLUni::fgXercesSchema,
                                 XMLUni::fgXercesSchemaFullChecking, XMLUni::fgXercesUseCachedGrammarInParse})
        setParameter(feature, true);

    const auto resolveWith = [this](xercesc::XMLEntityResolver* resolver) {
        setParameter(XMLUni::fgXercesEntityResolver, resolver);
    };
    // The resolver is set just while the schema loads, whose includes need it; documents are
    // parsed without one.
    resolveWith(this);
    withSource(path, std::nullopt, [this](const xercesc::DOMLSInput& source) {
        loadGrammar(&source, xercesc::Grammar::SchemaGrammarType, true);
    });
    resolveWith(nullptr);

    // Any message, even a warning, is followed by a fatal one, which also keeps parseFile from
    // reading a document.
    if (!messages_.messages().empty())
        messages_.addFatal("the schema '" + path + "' is not usable", 0);
    schemaLoaded_ = !messages_.sawFatal();
}

xercesc::DOMDocument* ConfinedParser::parseFile(const std::string& path, std::optional<std::string> content)
{
    xercesc::DOMDocument* document = nullptr;
    if (!messages_.sawFatal())
        withSource(path, std::move(content), [&](const xercesc::DOMLSInput& source) {
            // Set once the bytes are there but before the parse, so a document refused halfway
            // still has its faults told, while an unreadable one has none.
            parsed_ = true;
            document = parse(&source);
        });
    return messages_.sawFatal() ? nullptr : document;
}

std::vector<std::string> ConfinedParser::faultsInWords(const std::string& path)
{
    if (!parsed_)
        return {};
    xercesc::XSModel* schema = nullptr;
    try {
        if (schemaLoaded_)
            schema = getGrammarResolver()->getXSModel();
    } catch (...) {
        return {};
    }
    std::vector<std::string> faults = FaultsInWords(path, schema);
    if (faults.empty())
        faults = MessagesWithLines(messages_.messages());
    return faults;
}

xercesc::InputSource* ConfinedParser::resolveEntity(xercesc::XMLResourceIdentifier* resource)
{
    if (resource->getSystemId() == nullptr ||
        resource->getResourceIdentifierType() == xercesc::XMLResourceIdentifier::ExternalEntity)
        return nullptr;
    // A relative name is taken from the folder of the file that names it: "b.xsd" named in
    // "a/main.xsd" is read from folder "a". Xerces deletes the source it is given.
    const auto folder = std::filesystem::path(FromXmlString(resource->getBaseURI())).parent_path();
    return new FileSource((folder / FromXmlString(resource->getSystemId())).lexically_normal().string());
}

void ConfinedParser::doctypeDecl(const xercesc::DTDElementDecl& /*root*/, const XMLCh* /*publicId*/,
                                 const XMLCh* /*systemId*/, bool /*hasInternalSubset*/,
                                 bool /*hasExternalSubset*/)
{
    // Thrown before the DTD's internal declarations are read, so no entity declared there is
    // expanded.
    throw Refusal{"a DOCTYPE is not allowed", getScanner()->getLocator()->getLineNumber()};
}

void ConfinedParser::startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                                  const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                  XMLSize_t attributeCount, bool isEmpty, bool isRoot)
{
    // Level 200 passes and level 201 is refused, before the base class adds a node for it.
    if (++depth_ > kDeepestNesting)
        throw Refusal{"elements are nested too deeply", getScanner()->getLocator()->getLineNumber()};
    DOMLSParserImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
}

void ConfinedParser::endElement(const xercesc::XMLElementDecl& element, unsigned uriId, bool isRoot,
                                const XMLCh* prefix)
{
    --depth_;
    DOMLSParserImpl::endElement(element, uriId, isRoot, prefix);
}

} // namespace vkvr
