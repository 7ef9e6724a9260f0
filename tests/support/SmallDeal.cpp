/*
 * Builds a deal's markup as plain text from the inside out. Keys become empty elements with one
 * attribute, Bullet wraps an asset's keys, both kinds of loan go through Bullet, and SmallDeal
 * joins parameters, stress settings and assets under one root. Values are pasted in unescaped, so
 * callers must pass text that may stand inside a double-quoted attribute.
 */
#include "support/SmallDeal.h"

#include "utils/Text.h"

namespace vkvr::test {
namespace {

std::string Key(std::string_view name, std::string_view value)
{
    return Concat({"<", name, " v=\"", value, "\"/>"});
}

std::string Element(std::string_view name, std::initializer_list<std::string_view> content)
{
    return Concat({"<", name, ">", Concat(content), "</", name, ">\n"});
}

} // namespace

std::string Bullet(std::string_view type, std::string_view id, int par, std::string_view issuerKeys,
                   std::string_view keys)
{
    // The id is written three times: as the asset's id, its issuer's id and its issuer's name.
    // Assets with different ids therefore have different issuers.
    return Element(
        "Asst", {Element("Ain", {Key("AType", type), Key("AID", id), Key("IID", id),
                                 Element("Issuer", {Key("IName", id), issuerKeys}),
                                 Key("ParVal", std::to_string(par)), Key("MatDate", "2030-01-01"), keys})});
}

std::string CorporateLoan(std::string_view id, int par, std::string_view rating, std::string_view keys)
{
    return Bullet("corporate", id, par, Key("Country", "united states") + Key("CoIndustry", "retail"),
                  Concat({Key("VRat", rating), Key("Seniority", "senior unsecured"), keys}));
}

std::string SmeLoan(std::string_view id, int par, std::string_view oneYearPD)
{
    // The default risk is given directly as a one-year probability, where a corporate loan gives a
    // rating.
    return Bullet("corpsme", id, par, Key("Country", "germany") + Key("CoIndustry", "retail"),
                  Key("SMEPDOneY", oneYearPD) + Key("SMEDeld", "0"));
}

std::string HomogeneousPool(int loans, std::string_view rating)
{
    std::string pool;
    // The loop index is the id, so three loans get the ids 0, 1 and 2, three issuers and a total
    // par of 3,000,000.
    for (int loan = 0; loan < loans; ++loan)
        pool += CorporateLoan(std::to_string(loan), 1'000'000, rating);
    return pool;
}

std::string SmallDeal(std::string_view assets, std::string_view sections)
{
    const std::string parameters =
        Element("Para", {Key("AnalysisMode", "criteria"), Key("EvalDateCDO", "2025-01-01"),
                         Key("NumTrials", std::to_string(kSmallDealTrials)), Key("NumThreads", "1"),
                         Key("ShowDefaultTiming", "no")});
    std::string stresses;
    // The four families get the same neutral settings: CorrelStress and PDStress are neutral at 0,
    // RRStress at 1. Changing one would break the results worked out by hand.
    for (const char* family : {"CorpICSPara", "AbsICSPara", "CorpSMEICSPara", "PFICSPara"})
        stresses += Element(family, {Key("SelectBasis", "notional"), Key("IssSizeThreshold", "1"),
                                     Key("MinNum", "0"), Key("AggNtlThreshold", "0"),
                                     Key("CorrelStress", "0"), Key("PDStress", "0"), Key("RRStress", "1")});
    return Element("KVRInOutData",
                   {parameters, Element("ParaICS", {stresses}), Element("Ptfl", {assets}), sections});
}

} // namespace vkvr::test
