#include "xml/XmlHandler.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "utils/InputError.h"
#include "xml/ConfinedParser.h"
#include "xml/Guard.h"
#include "xml/PackedRowsWriter.h"

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <iostream>

namespace vkvr {
namespace {

using xercesc::XMLUni;

constexpr std::string_view kSchemaPath = "..\\StaticData\\KVRInOutData.xsd";

template <class T>
using Released = std::unique_ptr<T, decltype([](T* object) { object->release(); })>;

/// Keeps the first failure of the disk for commit(): the serialiser would swallow it, or throw through its
/// own clean-up.
class AtomicTarget : public xercesc::XMLFormatTarget {
public:
    explicit AtomicTarget(const std::string& path) : file_(path) {}

    void writeChars(const XMLByte* bytes, XMLSize_t count, xercesc::XMLFormatter* formatter) override
    {
        formatter_ = formatter;
        try {
            if (!failure_)
                file_.write({reinterpret_cast<const char*>(bytes), count});
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    /// Through the formatter that writes the document, which has written its start by now.
    void writeMarkup(XmlStringView markup)
    {
        formatter_->formatBuf(markup.data(), markup.size(), xercesc::XMLFormatter::NoEscapes,
                              xercesc::XMLFormatter::UnRep_Fail);
    }

    void commit()
    {
        if (failure_)
            std::rethrow_exception(failure_);
        file_.commit();
    }

private:
    AtomicFile file_;
    std::exception_ptr failure_;
    xercesc::XMLFormatter* formatter_ = nullptr;
};

xercesc::DOMImplementation& LoadAndSaveImplementation()
{
    xercesc::DOMImplementation* implementation =
        xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
    if (implementation == nullptr) {
        std::cout << "couldn't create DOM implementation\n";
        throw std::runtime_error("Xerces offers no DOM implementation");
    }
    return *implementation;
}

RowLayout LayoutOf(xercesc::DOMLSSerializer& serializer)
{
    const xercesc::DOMConfiguration& configuration = *serializer.getDomConfig();
    return {.prettyPrint = configuration.getParameter(XMLUni::fgDOMWRTFormatPrettyPrint) != nullptr,
            .spaceFirstLevel = configuration.getParameter(XMLUni::fgDOMWRTXercesPrettyPrint) != nullptr,
            .newLine = serializer.getNewLine()};
}

void Serialise(xercesc::DOMImplementation& implementation, const DOMDocument& document, AtomicTarget& target)
{
    MyDOMErrorHandler messages;
    const Released<xercesc::DOMLSSerializer> serializer(implementation.createLSSerializer());
    xercesc::DOMConfiguration& configuration = *serializer->getDomConfig();
    configuration.setParameter(XMLUni::fgDOMErrorHandler, static_cast<xercesc::DOMErrorHandler*>(&messages));
    for (const XMLCh* feature : {XMLUni::fgDOMWRTDiscardDefaultContent, XMLUni::fgDOMWRTFormatPrettyPrint})
        if (configuration.canSetParameter(feature, true))
            configuration.setParameter(feature, true);
    // Xerces' own default, named so that the packed rows can be laid out for it.
    serializer->setNewLine(RowLayout().newLine.c_str());
    PackedRowsWriter rows(LayoutOf(*serializer), [&](XmlStringView markup) { target.writeMarkup(markup); });
    serializer->setFilter(&rows);

    const Released<xercesc::DOMLSOutput> output(implementation.createLSOutput());
    output->setByteStream(&target);
    if (!serializer->write(&document, output.get()))
        throw std::runtime_error(messages.messages().empty()
                                     ? "the document holds text that XML cannot express"
                                     : messages.messages().front());
}

} // namespace

XmlHandler::Platform::Platform()
{
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& failure) {
        std::cout << "Error during initialization! :\n" << FromXmlString(failure.getMessage()) << "\n";
        throw std::runtime_error("Xerces could not be initialised");
    }
}

XmlHandler::Platform::~Platform()
{
    xercesc::XMLPlatformUtils::Terminate();
}

XmlHandler::XmlHandler(Validation validation)
    : implementation_(LoadAndSaveImplementation()), parser_(std::make_unique<ConfinedParser>(parserMessages_))
{
    if (validation == Validation::DealSchema)
        parser_->useSchema(NativePath(kSchemaPath));
}

XmlHandler::~XmlHandler() = default;

DOMDocument* XmlHandler::ParseDocument(const std::string& path, std::optional<std::string> content)
{
    return Guarded("reading '" + path + "'", [&] { return parser_->parseFile(path, std::move(content)); });
}

DOMElement* XmlHandler::ParseCleanRoot(const std::string& path)
{
    const DOMDocument* document = ParseDocument(path);
    for (const std::string& message : parserMessages())
        VKVR_LOG(LM_ERROR, "Invalid xml file : %s \n", message.c_str());
    if (document == nullptr || !parserMessages().empty()) {
        for (const std::string& fault : parser_->faultsInWords(path))
            VKVR_LOG(LM_ERROR, "%M %I(%t) %s\n", fault.c_str());
        VKVR_LOG(LM_ERROR, "%M %I(%t) Refused '%s'; the lines above say why\n", path.c_str());
        return nullptr;
    }
    if (document->getDocumentElement() == nullptr)
        throw InputError("empty XML document");
    return document->getDocumentElement();
}

bool XmlHandler::WriteDocument(const DOMDocument& document, const std::string& path) const
{
    return Guarded("writing '" + path + "'", [&] {
        AtomicTarget target(path);
        Serialise(implementation_, document, target);
        target.commit();
        return true;
    });
}

} // namespace vkvr
