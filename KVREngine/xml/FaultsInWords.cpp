/*
 * Reads a file into memory and parses it once more with a reader that does no validation, so that
 * `FaultFinder` alone judges the content. The schema is optional; without it there are no rules to
 * check against. Whether the parse ends normally, by `Stop` or by another exception, the lines
 * gathered so far are returned.
 */
#include "xml/FaultsInWords.h"

#include "platform/Files.h"
#include "xml/FaultFinder.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <optional>

namespace vkvr {
namespace {

using xercesc::XMLUni;

/// Reads as the parser did, but checks nothing itself and opens nothing that the document names.
std::unique_ptr<xercesc::SAX2XMLReader> PlainReader(FaultFinder& finder)
{
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    for (const XMLCh* feature :
         {XMLUni::fgSAX2CoreNameSpaces, XMLUni::fgSAX2CoreValidation, XMLUni::fgXercesSchema,
          XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD})
        reader->setFeature(feature, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // The reader does not own its handlers, so the finder must outlive it.
    reader->setContentHandler(&finder);
    reader->setErrorHandler(&finder);
    // The start of a DOCTYPE is reported through the lexical handler.
    reader->setLexicalHandler(&finder);
    return reader;
}

} // namespace

std::vector<std::string> FaultsInWords(const std::string& path, xercesc::XSModel* schema) noexcept
{
    try {
        const std::string content = ReadFile(path);
        std::optional<SchemaRules> rules;
        if (schema != nullptr)
            rules.emplace(*schema);
        FaultFinder finder(rules ? &*rules : nullptr);
        try {
            const auto reader = PlainReader(finder);
            const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(content.data()),
                                                    content.size(), u"");
            reader->parse(source);
        } catch (const FaultFinder::Stop&) {
        } catch (...) {
            // What was found before the reader gave up still stands.
        }
        return finder.finish();
    } catch (...) {
        // An empty list can thus also mean that the file could not be examined.
        return {};
    }
}

} // namespace vkvr
