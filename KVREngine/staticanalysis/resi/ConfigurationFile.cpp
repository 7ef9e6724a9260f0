#include "staticanalysis/resi/ConfigurationFile.h"

#include "staticanalysis/resi/EngineContract.h"

#include <algorithm>

namespace vkvr {

ConfigurationFile::ConfigurationFile(std::string path)
    : path_(std::move(path)), root_(handler_.ParseCleanRoot(path_))
{
    if (root_ == nullptr)
        fail("cannot be read");
}

DOMElement& ConfigurationFile::country(std::string_view code) const
{
    DOMElement* element = FindLastByKey(root_, "Country", "Code", {code});
    if (element == nullptr)
        fail(Concat({"has no 'Country' whose 'Code' is '", code, "'"}));
    return *element;
}

DOMNode& ConfigurationFile::child(const DOMNode& parent, std::string_view name) const
{
    DOMNode* node = FindChildNodeByName(&parent, name);
    if (node == nullptr)
        fail(Concat({"has no '", name, "' in '", FromXmlString(parent.getNodeName()), "'"}));
    return *node;
}

DOMElement& ConfigurationFile::single(const DOMNode& parent, std::string_view name) const
{
    DOMElement* element = GetChildElement(&parent, name);
    if (element == nullptr)
        fail(Concat({"needs exactly one '", name, "' in '", FromXmlString(parent.getNodeName()), "'"}));
    return *element;
}

void ConfigurationFile::saveAs(const std::string& path) const
{
    if (!handler_.WriteDocument(*root_->getOwnerDocument(), path))
        fail(Concat({"could not be saved as '", path, "'"}));
}

void ConfigurationFile::fail(std::string_view problem) const
{
    throw CountryFailure(Concat({"'", path_, "' ", problem}));
}

DOMElement* FindLastByKey(const DOMNode* top, std::string_view name, std::string_view key,
                          std::initializer_list<std::string_view> texts)
{
    DOMElement* last = nullptr;
    for (DOMElement* element : GetElementsByTagName(top, name)) {
        const DOMNode* keyNode = FindChildNodeByName(element, key);
        if (keyNode != nullptr && std::ranges::find(texts, GetText(*keyNode)) != texts.end())
            last = element;
    }
    return last;
}

} // namespace vkvr
