#include "staticanalysis/resi/ModelConfiguration.h"

#include <array>

namespace vkvr {
namespace {

struct Scenario {
    std::string_view name;
    std::string_view resultFileKey;
};

constexpr std::array<Scenario, 6> kScenarios{{
    {"AAA", "FileNameCalculatedResultAAA"},
    {"AA", "FileNameCalculatedResultAA"},
    {"A", "FileNameCalculatedResultA"},
    {"BBB", "FileNameCalculatedResultBBB"},
    {"BB", "FileNameCalculatedResultBB"},
    {"B", "FileNameCalculatedResultB"},
}};

void AppendTextElement(DOMElement& parent, std::string_view name, std::string_view text)
{
    SetText(AppendElement(parent, name), text);
}

/// In front of the model's own fields, so that its column is known.
void AddCalculatedField(DOMElement& calculatedFields, std::string_view code)
{
    DOMElement& field = *calculatedFields.getOwnerDocument()->createElement(u"Field");
    calculatedFields.insertBefore(&field, calculatedFields.getFirstChild());
    AppendTextElement(field, "Code", code);
    AppendTextElement(field, "Name", code);
    AppendTextElement(field, "DataType", "DECIMAL");
    AppendTextElement(field, "DataFormat", "DECIMAL2");
    AppendTextElement(field, "IsVisible", "TRUE");
}

} // namespace

ModelConfiguration::ModelConfiguration(std::string path, std::string_view countryCode)
    : file_(std::move(path)), country_(file_.country(countryCode))
{}

std::string ModelConfiguration::engineVersion() const
{
    return GetText(file_.child(file_.child(file_.root(), "General"), "VersionExternalPackageID"));
}

void ModelConfiguration::SetModelRunDate(const Date& date)
{
    const DOMElement* group =
        FindLastByKey(&country_, "AssumptionGroup", "Name", {"ModelRun", "Main Assumptions"});
    const DOMElement* assumption = FindLastByKey(group, "Assumption", "Code", {"aDateRun"});
    if (DOMNode* value = FindChildNodeByName(assumption, "Value"))
        SetText(*value, EngineDateText(date));
}

std::vector<InputField> ModelConfiguration::fieldDefaults() const
{
    const DOMElement& tape = file_.single(file_.single(country_, "DataTape"), "FieldsAndBaseValidation");
    std::vector<InputField> fields;
    for (const DOMElement* field : GetElementsByTagName(&tape, "Field")) {
        const DOMElement* defaultValue = GetChildElement(field, "KVRDefaultValue");
        fields.push_back({.code = GetText(file_.single(*field, "Code")),
                          .defaultText = defaultValue != nullptr ? GetText(*defaultValue) : ""});
    }
    return fields;
}

ResultLayout ModelConfiguration::setRunOptions(const std::string& resultsPath, const std::string& baseName)
{
    DOMElement& runOptions = file_.single(country_, "RunOptions");
    ResultLayout layout;
    layout.calculatedFields = requestNetProceeds(runOptions);
    SetText(file_.single(runOptions, "FilesPath"), resultsPath);
    AppendTextElement(runOptions, "LargeAssumptionFilesPath", resultsPath + "/LargeAssumptions");
    runEveryScenario(runOptions);
    layout.resultFiles = nameDataFiles(runOptions, baseName);
    return layout;
}

StrVector ModelConfiguration::requestNetProceeds(DOMElement& runOptions)
{
    const Elements lists = GetElementsByTagName(&runOptions, "CalculatedFields");
    DOMElement& list = lists.empty() ? AppendElement(runOptions, "CalculatedFields") : *lists.front();
    AddCalculatedField(list, kNetProceedsField);

    StrVector codes;
    for (const DOMElement* field : GetElementsByTagName(&list, "Field"))
        codes.push_back(GetText(file_.single(*field, "Code")));
    return codes;
}

void ModelConfiguration::runEveryScenario(DOMElement& runOptions)
{
    const DOMElement& scenarios = file_.single(runOptions, "StressScenarios");
    for (const DOMElement* scenario : GetElementsByTagName(&scenarios, "StressScenario"))
        SetText(file_.single(*scenario, "Run"), "TRUE");
}

NameStringPairs ModelConfiguration::nameDataFiles(DOMElement& runOptions, const std::string& baseName)
{
    if (GetElementsByTagName(&runOptions, "DataFiles").size() > 1)
        file_.fail("has more than one 'DataFiles' in 'RunOptions'");
    DOMElement& dataFile = AppendElement(ResetChildElement(runOptions, "DataFiles"), "DataFile");
    AppendTextElement(dataFile, "FileNameInput", baseName + ".csv");

    NameStringPairs resultFiles;
    for (const Scenario& scenario : kScenarios) {
        const std::string name = Concat({baseName, "_results", scenario.name, ".csv"});
        AppendTextElement(dataFile, scenario.resultFileKey, name);
        resultFiles.emplace(scenario.name, name);
    }
    return resultFiles;
}

} // namespace vkvr
