#pragma once

#include "staticanalysis/resi/ConfigurationFile.h"
#include "staticanalysis/resi/EngineContract.h"

namespace vkvr {

/// A country's model as it comes with the engine, edited in memory into the instructions for one run.
class ModelConfiguration {
public:
    ModelConfiguration(std::string path, std::string_view countryCode);

    std::string engineVersion() const;

    /// Does nothing to a model that has no run date.
    void SetModelRunDate(const Date& date);

    /// The columns of the input file, in order.
    std::vector<InputField> fieldDefaults() const;

    /// Asks for the net proceeds in every scenario, from and to files in `resultsPath` that are named after
    /// `baseName`.
    ResultLayout setRunOptions(const std::string& resultsPath, const std::string& baseName);

    void saveAs(const std::string& path) const { file_.saveAs(path); }

private:
    StrVector requestNetProceeds(DOMElement& runOptions);
    void runEveryScenario(DOMElement& runOptions);
    NameStringPairs nameDataFiles(DOMElement& runOptions, const std::string& baseName);

    ConfigurationFile file_;
    DOMElement& country_;
};

} // namespace vkvr
