#pragma once

#include "xml/Dom.h"
#include "xml/MyDOMErrorHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vkvr {

class ConfinedParser;

/// Reads one XML document and writes it back. The document lives as long as the handler.
class XmlHandler {
public:
    enum class Validation { None, DealSchema };

    /// The deal schema is "..\StaticData\KVRInOutData.xsd", seen from the working directory.
    explicit XmlHandler(Validation validation);
    ~XmlHandler();
    XmlHandler(const XmlHandler&) = delete;
    XmlHandler& operator=(const XmlHandler&) = delete;

    /// Null when the file cannot be read as XML. A document that breaks the schema is returned, with
    /// messages. Given `content`, those bytes stand for the file's.
    DOMDocument* ParseDocument(const std::string& path, std::optional<std::string> content = std::nullopt);

    /// What the parser reported, warnings included, in order.
    const std::vector<std::string>& parserMessages() const { return parserMessages_.messages(); }

    /// The root element of a file about which the parser has nothing to say. Otherwise logs each message as
    /// an error and returns null.
    DOMElement* ParseCleanRoot(const std::string& path);

    /// Writes the document, indented. On failure logs why, leaves an earlier file as it was and returns
    /// false.
    [[nodiscard]] bool WriteDocument(const DOMDocument& document, const std::string& path) const;

private:
    /// Xerces counts initialisations, so handlers may be nested and a host may use Xerces too.
    struct Platform {
        Platform();
        ~Platform();
        Platform(const Platform&) = delete;
        Platform& operator=(const Platform&) = delete;
    };

    Platform platform_;
    xercesc::DOMImplementation& implementation_;
    MyDOMErrorHandler parserMessages_;
    std::unique_ptr<ConfinedParser> parser_;
};

} // namespace vkvr
