#pragma once

#include "xml/XmlHandler.h"

namespace vkvr {

/// One of the engine's XML files, parsed. Whatever it lacks is a CountryFailure that names file and element.
class ConfigurationFile {
public:
    explicit ConfigurationFile(std::string path);

    DOMElement& root() const { return *root_; }

    /// The last "Country" element with that code.
    DOMElement& country(std::string_view code) const;

    /// The first direct child of that name.
    DOMNode& child(const DOMNode& parent, std::string_view name) const;

    /// The only descendant of that name.
    DOMElement& single(const DOMNode& parent, std::string_view name) const;

    void saveAs(const std::string& path) const;

    /// The problem completes the sentence "The file ...".
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string path_;
    XmlHandler handler_{XmlHandler::Validation::None};
    DOMElement* root_;
};

/// The last descendant of that name whose child `key` has one of the texts; null when there is none.
DOMElement* FindLastByKey(const DOMNode* top, std::string_view name, std::string_view key,
                          std::initializer_list<std::string_view> texts);

} // namespace vkvr
