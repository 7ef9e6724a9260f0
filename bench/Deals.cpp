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
    const char* stress = deal.pool == Pool::Corporate ? "CorpICSPara" : "CorpSMEICSPara";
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

/// Most loans are current; arrears of a month or more raise the one-year PD, and a loan more than a year in
/// arrears is foreclosed and left out of the trials.
int DaysDelinquent(Dice& dice)
{
    const int draw = dice.between(1, 100);
    return draw <= 85 ? 0 : draw <= 98 ? 30 * dice.between(1, 11) : 400;
}

/// One loan in ten repays on a schedule of its own; the others follow a plan.
void WriteRepayment(std::ostream& out, Dice& dice)
{
    const int plan = dice.between(1, 10);
    if (plan == 10) {
        const int halfway = dice.between(6, 80);
        out << "<AoSch><Pair i=\"" << halfway << "\" v=\"0.5\"/><Pair i=\"" << 2 * halfway
            << "\" v=\"0\"/></AoSch>";
        return;
    }
    out << Key("SMEAmM", plan <= 5 ? "linear" : "annuity")
        << Key("SMEAmF", dice.oneOf(std::array{"monthly", "monthly", "quarterly", "quarterly",
                                               "semi annually", "annually"}))
        << Key("SMEIR", dice.basisPoints(200, 900));
}

/// Property valued before 2011 takes the deeper haircut; cash keeps its value, a guarantee counts by half.
void WriteCollateralItem(std::ostream& out, Dice& dice, const std::string& id, const char* country, int share)
{
    out << Key("aID", id);
    switch (dice.between(1, 4)) {
    case 1:
        out << Key("Type", "COM") << Key("Cntry", country) << Key("Val", share * 2)
            << Key("ValDate", dice.date(-25, -15)) << Key("PriorChrg", share / 4);
        break;
    case 2:
        out << Key("Type", "COM") << Key("Cntry", country) << Key("Val", share * 2)
            << Key("ValDate", dice.date(-14, -1)) << Key("MrgtInscrip", share);
        break;
    case 3: out << Key("Type", "CSH") << Key("Val", share / 2); break;
    default: out << Key("Type", "GUA") << Key("Val", share) << Key("CltMult", "0.5");
    }
}

void WriteStressedSmeTerms(std::ostream& out, Dice& dice, const std::string& id, const char* country)
{
    const int balance = dice.between(10'000, 900'000);
    out << Key("ParVal", balance) << Key("MatDate", dice.date(1, 14))
        << Key("SMEPDOneY", dice.basisPoints(100, 1'000)) << Key("SMEDeld", DaysDelinquent(dice))
        << Key("PDMlt", dice.oneOf(std::array{"0.75", "1", "1", "1.5"})) << Key("SMEIRB", "fixed") << "\n ";
    WriteRepayment(out, dice);
    out << "\n <SMEClt>";
    const int items = dice.between(1, 3);
    for (int item = 1; item <= items; ++item) {
        out << "<SMECltItem>" << Key("ID", id + "-" + std::to_string(item));
        WriteCollateralItem(out, dice, id, country, dice.between(10, 60) * (balance / 100) / items);
        out << "</SMECltItem>";
    }
    out << "</SMEClt>";
}

void WriteLoan(std::ostream& out, Dice& dice, Pool pool, const std::string& number)
{
    const std::string id = "L" + number;
    const char* country = dice.oneOf(kCountries);
    out << "<Asst><Ain>" << Key("AType", pool == Pool::Corporate ? "corporate" : "corpsme") << Key("AID", id)
        << Key("IID", "I" + number) << "\n <Issuer>" << Key("IName", "Borrower " + number)
        << Key("Country", country) << Key("CoIndustry", dice.oneOf(kIndustries)) << "</Issuer>\n ";
    switch (pool) {
    case Pool::Corporate: WriteCorporateTerms(out, dice); break;
    case Pool::Sme: WriteSmeTerms(out, dice, id, country); break;
    case Pool::StressedSme: WriteStressedSmeTerms(out, dice, id, country); break;
    }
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

std::string PrefixOf(Pool pool)
{
    switch (pool) {
    case Pool::Corporate: return "corporate_";
    case Pool::Sme: return "sme_";
    case Pool::StressedSme: return "stressed_sme_";
    }
    return {};
}

} // namespace

std::string Provide(const Deal& deal)
{
    std::string name = PrefixOf(deal.pool) + std::to_string(deal.loans) + "_trials_" +
                       std::to_string(deal.trials) + "_threads_" + std::to_string(deal.threads);
    if (!std::filesystem::exists(name + ".xml"))
        Write(deal, name + ".xml");
    return name;
}

} // namespace bench
