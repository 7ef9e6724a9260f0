#include "Deals.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

namespace bench {
namespace {

constexpr int kEvaluationYear = 2025;
constexpr std::array kCountries{"germany", "france",   "spain",   "italy",          "netherlands",
                                "belgium", "portugal", "ireland", "united kingdom", "united states"};
constexpr std::array kIndustries{"automobiles",
                                 "banking and finance",
                                 "building and materials",
                                 "chemicals",
                                 "energy",
                                 "food and beverage",
                                 "healthcare",
                                 "real estate",
                                 "retail",
                                 "telecommunications"};

/// The standard fixes this generator's output but not that of its distributions, so none is used.
class Dice {
public:
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1U)); }

    template <std::size_t Size>
    const char* oneOf(const std::array<const char*, Size>& choices)
    {
        return choices[engine_() % Size];
    }

    std::string basisPoints(int low, int high) { return std::to_string(between(low, high) / 10'000.0); }

    /// The first of a month, in a year counted from the evaluation date.
    std::string date(int firstYear, int lastYear)
    {
        const int year = kEvaluationYear + between(firstYear, lastYear);
        const int month = between(1, 12);
        return std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month) + "-01";
    }

private:
    std::mt19937 engine_;
};

std::string Key(const std::string& name, const std::string& value)
{
    return "<" + name + " v=\"" + value + "\"/>";
}

std::string Key(const std::string& name, int value)
{
    return Key(name, std::to_string(value));
}

void WriteParameters(std::ostream& out, const Deal& deal)
{
    const char* stress = deal.pool == Pool::Sme ? "CorpSMEICSPara" : "CorpICSPara";
    out << "<Para>" << Key("AnalysisMode", "criteria")
        << Key("EvalDateCDO", std::to_string(kEvaluationYear) + "-01-01") << Key("NumTrials", deal.trials)
        << Key("NumThreads", deal.threads) << Key("ShowDefaultTiming", "no") << "</Para>\n"
        << "<ParaICS><" << stress << ">" << Key("SelectBasis", "notional") << Key("IssSizeThreshold", "0.05")
        << Key("MinNum", 5) << Key("AggNtlThreshold", 0) << Key("CorrelStress", "0.2") << Key("PDStress", 0)
        << Key("RRStress", "0.75") << "</" << stress << "></ParaICS>\n";
}

void WriteCorporateTerms(std::ostream& out, Dice& dice)
{
    out << Key("ParVal", 10'000 * dice.between(50, 300)) << Key("MatDate", dice.date(4, 7))
        << Key("VRat", dice.oneOf(std::array{"bb-", "b+", "b", "b", "b-", "b-"}))
        << Key("Seniority", "senior secured") << Key("CorpIRB", "floating")
        << Key("CorpIRM", dice.basisPoints(300, 500));
}

void WriteSmeTerms(std::ostream& out, Dice& dice, const std::string& id, const char* country)
{
    const int balance = dice.between(10'000, 900'000);
    out << Key("ParVal", balance) << Key("MatDate", dice.date(1, 14))
        << Key("SMEPDOneY", dice.basisPoints(20, 400)) << Key("SMEDeld", 0)
        << Key("SMEAmM", dice.oneOf(std::array{"linear", "annuity"}))
        << Key("SMEAmF", dice.oneOf(std::array{"monthly", "quarterly"}))
        << Key("SMEIR", dice.basisPoints(200, 800)) << Key("SMEIRB", "fixed") << "\n <SMEClt><SMECltItem>"
        << Key("ID", id + "-1") << Key("aID", id) << Key("Type", "COM") << Key("Cntry", country)
        << Key("Val", balance / 100 * dice.between(50, 200)) << Key("ValDate", dice.date(-16, -1))
        << "</SMECltItem></SMEClt>";
}

void WriteLoan(std::ostream& out, Dice& dice, Pool pool, const std::string& number)
{
    const std::string id = "L" + number;
    const char* country = dice.oneOf(kCountries);
    out << "<Asst><Ain>" << Key("AType", pool == Pool::Sme ? "corpsme" : "corporate") << Key("AID", id)
        << Key("IID", "I" + number) << "\n <Issuer>" << Key("IName", "Borrower " + number)
        << Key("Country", country) << Key("CoIndustry", dice.oneOf(kIndustries)) << "</Issuer>\n ";
    if (pool == Pool::Sme)
        WriteSmeTerms(out, dice, id, country);
    else
        WriteCorporateTerms(out, dice);
    out << "\n</Ain></Asst>\n";
}

void Write(const Deal& deal, const std::string& path)
{
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KVRInOutData>\n";
    WriteParameters(out, deal);
    out << "<Ptfl>\n";
    Dice dice;
    for (int number = 1; number <= deal.loans; ++number)
        WriteLoan(out, dice, deal.pool, std::to_string(number));
    out << "</Ptfl>\n</KVRInOutData>\n";
    out.close();
}

} // namespace

std::string Provide(const Deal& deal)
{
    std::string name = (deal.pool == Pool::Sme ? "sme_" : "corporate_") + std::to_string(deal.loans) +
                       "_trials_" + std::to_string(deal.trials) + "_threads_" + std::to_string(deal.threads);
    if (!std::filesystem::exists(name + ".xml"))
        Write(deal, name + ".xml");
    return name;
}

} // namespace bench
