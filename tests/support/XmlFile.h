#pragma once

#include "xml/XmlHandler.h"

#include <filesystem>

namespace vkvr::test {

/// A written document, read back. A path such as "OutDistribution/LossAAA/Pair[i=3]" names elements: each
/// step looks at any depth below the last, and may ask for an attribute's text. The empty path is the root.
class XmlFile {
public:
    /// Throws when the file is missing or not well-formed.
    explicit XmlFile(const std::filesystem::path& file);

    Elements all(std::string_view path) const;
    std::size_t count(std::string_view path) const { return all(path).size(); }

    /// These three throw unless the path names exactly one element.
    std::string text(std::string_view path, std::string_view attribute = "v") const;
    double number(std::string_view path, std::string_view attribute = "v") const;
    std::vector<std::string> childNames(std::string_view path) const;

    /// The attribute of every element that the path names, in document order.
    std::vector<double> numbers(std::string_view path, std::string_view attribute = "v") const;
    std::vector<std::string> texts(std::string_view path, std::string_view attribute) const;

    /// The fields of each asset's "AOstr", in document order.
    std::vector<std::vector<std::string>> assetRecords() const;

private:
    const DOMElement& single(std::string_view path) const;

    XmlHandler handler_{XmlHandler::Validation::None};
    DOMElement* root_;
};

} // namespace vkvr::test
