#pragma once

#include "staticanalysis/resi/ConfigurationFile.h"
#include "staticanalysis/resi/EngineFolders.h"

namespace vkvr {

/// A country's entry in the file that says which engine and which model serve it.
class TopConfiguration {
public:
    TopConfiguration(const EngineFolders& folders, std::string_view countryCode)
        : file_(folders.configurationFile("Dwellcore_Config.xml")), country_(file_.country(countryCode))
    {}

    /// The file name of the model configuration.
    std::string GetLocalConfig() const { return GetText(file_.single(country_, "LocalConfig")); }

    /// The name of the model folder, which holds the executable.
    std::string GetEngineFolder() const
    {
        const DOMElement* engine = GetChildElement(&country_, "Engine");
        return engine != nullptr ? GetText(*engine) : "engine";
    }

private:
    ConfigurationFile file_;
    const DOMElement& country_;
};

} // namespace vkvr
