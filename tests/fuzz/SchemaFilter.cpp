/*
 * Validates a text against the deal schema with one Xerces parser that is kept for the whole
 * process. SchemaAccepts builds the Validator on its first call, which loads the grammar into the
 * parser's cache, and later calls only parse. The parser reports problems to the counting handler,
 * and a count of zero after a parse means acceptance.
 */
#include "SchemaFilter.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <string>

namespace vkvr::fuzz {

namespace {

using xercesc::XMLUni;

class CountingHandler : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& /*error*/) override
    {
        ++messages;
        // True asks the parser to carry on after an error.
        return true;
    }

    int messages = 0;
};

/// Holds the XML platform for the life of the process, beside the library's own use of it, as a host that
/// parses XML itself would. Set up as the library's parser is, with the grammar read once.
class Validator {
public:
    Validator()
    {
        xercesc::XMLPlatformUtils::Initialize();
        static const XMLCh ls[] = {'L', 'S', 0};
        parser_ = static_cast<xercesc::DOMImplementationLS*>(
                      xercesc::DOMImplementationRegistry::getDOMImplementation(ls))
                      ->createLSParser(xercesc::DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
        xercesc::DOMConfiguration& settings = *parser_->getDomConfig();
        // The parameter travels as an untyped pointer, so it must already point to the base class.
        // The parser keeps it, so the Validator must not be moved.
        settings.setParameter(XMLUni::fgDOMErrorHandler, static_cast<xercesc::DOMErrorHandler*>(&handler_));
        for (const XMLCh* feature :
             {XMLUni::fgDOMValidate, XMLUni::fgDOMNamespaces, XMLUni::fgXercesSchema,
              XMLUni::fgXercesSchemaFullChecking, XMLUni::fgXercesUseCachedGrammarInParse,
              XMLUni::fgXercesDisableDefaultEntityResolution})
            settings.setParameter(feature, true);
        // With fgXercesLoadSchema off, a schema named by the text itself is not loaded.
        for (const XMLCh* feature :
             {XMLUni::fgDOMDatatypeNormalization, XMLUni::fgDOMValidateIfSchema, XMLUni::fgXercesLoadSchema,
              XMLUni::fgXercesLoadExternalDTD, XMLUni::fgDOMElementContentWhitespace})
            settings.setParameter(feature, false);
        const std::string schema = std::string(VKVR_SOURCE_DIR) + "/StaticData/KVRInOutData.xsd";
        // The last argument puts the grammar in the cache that fgXercesUseCachedGrammarInParse
        // reads.
        parser_->loadGrammar(schema.c_str(), xercesc::Grammar::SchemaGrammarType, true);
    }

    bool accepts(std::string_view text)
    {
        // The library refuses a DOCTYPE.
        if (text.find("<!DOCTYPE") != std::string_view::npos)
            return false;
        xercesc::MemBufInputSource bytes(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "deal");
        // False leaves the ownership of bytes here; the wrapper must not delete a local object.
        xercesc::Wrapper4InputSource source(&bytes, false);
        handler_.messages = 0;
        try {
            parser_->parse(&source);
        } catch (...) {
            return false;
        }
        // The parser owns the parsed documents, which would otherwise pile up with each input.
        parser_->resetDocumentPool();
        return handler_.messages == 0;
    }

private:
    CountingHandler handler_;
    xercesc::DOMLSParser* parser_ = nullptr;
};

} // namespace

bool SchemaAccepts(std::string_view text)
{
    static Validator validator;
    return validator.accepts(text);
}

} // namespace vkvr::fuzz
