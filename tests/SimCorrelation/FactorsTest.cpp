/*
 * Checks the factors that tie issuers together: which table each one reads, what it reports when a
 * look-up fails, and how the registry and the validator treat finished factors. The uplift tables
 * are static members, so the fixture refills them and clears the registry before each test. A
 * factor does its look-ups on construction and keeps the name, loading and messages; the loading
 * is the square root of the uplift.
 */
#include "SimCorrelation/FactorRegistry.h"
#include "SimCorrelation/FactorValidator.h"
#include "SimCorrelation/factors/AbsFactors.h"
#include "SimCorrelation/factors/CorporateFactors.h"
#include "SimCorrelation/factors/GeographicFactors.h"

#include <gmock/gmock.h>

namespace vkvr {
namespace {

using testing::ElementsAre;

constexpr AssetKind kCorporate = AssetKind::Corporate;

// Takes the uplift, not the loading: 0.25 makes a loading of 0.5.
Handle<IFactor> Given(FactorKind kind, const char* name, double uplift)
{
    return MakeHandle<Factor, IFactor>(kind, name, uplift);
}

/// "atlantis", "alchemy" and "tulips" are mapped to something that has no uplift.
class CorrelationFactors : public testing::Test {
protected:
    CorrelationFactors()
    {
        ClearFactorRegistry();
        GlobalBaseFactor::globalBase = {{"corporate", {{"global base", 0.01}}}};
        RegionFactor::countryRegionMap = EmergingMarketFactor::countryRegionMap = {
            {"france", "Europe"}, {"peru", "latam"}, {"atlantis", "Ocean"}};
        RegionFactor::regionUplift = {{"corporate", {{"Europe", 0.04}}}};
        // The flag decides whether the base uplift applies: latam has "1" and loads it, Europe has
        // "0" and loads nothing.
        EmergingMarketFactor::emergingMarketRegionMap = {{"Europe", "0"}, {"latam", "1"}};
        EmergingMarketFactor::emergingMarketBase = {{"corporate", {{"em base", 0.16}}}};
        // Peru's negative uplift has no real root and must give a loading of 0 without a message.
        CountryFactor::countryUplift = {{"corporate", {{"france", 0.09}, {"peru", -0.1}}},
                                        {"abs", {{"france", 0.25}}}};
        CountryRegionFactor::localRegionUplift = {{"pf", {{"alsace", 0.36}}}};

        IndustrySectorFactor::corpIndustrySectorMap = {{"banking and finance", "finance"},
                                                       {"alchemy", "magic"}};
        IndustrySectorFactor::corpSectorUplift = {{"sme", {{"finance", 0.49}}}};
        IndustryFactor::corpIndustryUplift = {{"corporate", {{"banking and finance", 0.64}}}};
        LocalIndustryFactor::corpLocalIndustryUplift = {
            {"corporate", {{"france banking and finance", 0.81}}}};

        GlobalAbsSectorFactor::absSectorSubsectorMap =
            LocalAbsSectorFactor::absSectorSubsectorMap = {{"prime", "RMBS"}, {"tulips", "Flowers"}};
        GlobalAbsSectorFactor::absSectorUplift = {{"abs", {{"RMBS", 0.01}}}};
        GlobalAbsSubsectorFactor::absSubsectorUplift = {{"abs", {{"prime", 0.04}}}};
        LocalAbsSectorFactor::absCountrySectorUplift = {{"abs", {{"france RMBS", 0.09}}}};
        LocalAbsSubsectorFactor::absCountrySubsectorUplift = {{"abs", {{"france prime", 0.16}}}};
        // Each vintage has an uplift of its own, so the loading shows which one was chosen: 0.6
        // means v2.
        LocalAbsSubsectorVintageFactor::absCountrySubsectorVintageUplift = {
            {"abs", {{"france prime v1", 0.25}, {"france prime v2", 0.36}, {"france prime v3", 0.49}}}};
    }
};

TEST_F(CorrelationFactors, EachLoadsTheRootOfTheUpliftInItsOwnTable)
{
    const struct {
        // Copying into a plain Factor cuts off the derived part, so the checks see just what the
        // constructor stored in the base.
        Factor factor;
        const char* type;
        const char* name;
        double loading;
    } cases[] = {
        {CountryFactor(kCorporate, "FRANCE"), "03_country_uplift", "france", 0.3},
        {CountryFactor(AssetKind::Reit, "France"), "03_country_uplift", "france", 0.5},
        {CountryFactor(kCorporate, "peru"), "03_country_uplift", "peru", 0.0},
        {RegionFactor(kCorporate, "France"), "04_region_uplift", "europe", 0.2},
        {IndustrySectorFactor(AssetKind::CorporateSme, "Sovereign"), "05_corp_sector_uplift", "finance", 0.7},
        {GlobalBaseFactor(kCorporate), "06_global_base", "global_base", 0.1},
        {GlobalAbsSectorFactor("Prime"), "07_abs_sector_uplift", "rmbs", 0.1},
        {GlobalAbsSubsectorFactor("Prime"), "08_abs_subsector_uplift", "prime", 0.2},
        {LocalAbsSectorFactor("France", "Prime"), "09_abs_country_sector_uplift", "france rmbs", 0.3},
        {LocalAbsSubsectorFactor("France", "Prime"), "10_abs_country_subsector_uplift", "france prime", 0.4},
        {LocalAbsSubsectorVintageFactor("France", "Prime", 2007, "yes"),
         "11_abs_country_subsector_vintage_uplift", "france prime v2", 0.6},
        {EmergingMarketFactor(kCorporate, "Peru"), "12_emerging_market_region_map",
         "emerging_market_region_map", 0.4},
        {EmergingMarketFactor(kCorporate, "France"), "12_emerging_market_region_map",
         "emerging_market_region_map", 0.0},
        {ObligorConcentrationStressFactor(0.25), "13_ocu_uplift", "ocu_uplift", 0.5},
        {IndustryFactor(kCorporate, "Sovereign"), "14_corp_industry_uplift", "banking and finance", 0.8},
        {LocalIndustryFactor(kCorporate, "France", "Sovereign"), "15_corp_local_industry_uplift",
         "france banking and finance", 0.9},
        {CountryRegionFactor(AssetKind::ProjectFinance, "Alsace"), "16_local_region_uplift", "alsace", 0.6},
    };
    // The family picks the table: France gives a corporate the root of 0.09, which is 0.3, but a
    // Reit reads the abs table and gets 0.5. Input may come in capitals, while the name comes out
    // in lower case. A sovereign is looked up as banking and finance, so its industry factor loads
    // 0.8.
    for (const auto& [factor, type, name, loading] : cases) {
        SCOPED_TRACE(type);
        EXPECT_THAT(factor.getMessages(), testing::IsEmpty());
        EXPECT_EQ(factor.getType(), type);
        EXPECT_EQ(factor.getName(), name);
        EXPECT_DOUBLE_EQ(factor.getLoading(), loading);
    }
}

TEST_F(CorrelationFactors, TheFirstFailedLookUpIsReported)
{
    // A factor with several look-ups stops at the first that fails, so one message is expected.
    // Mars has no region; atlantis has one, Ocean, but the next table does not know it. The
    // messages quote the caller's text in lower case and a mapped name as the table spells it, as
    // in 'peru RMBS'.
    const std::pair<Factor, const char*> cases[] = {
        {CountryFactor(kCorporate, "Mars"),
         "[ CountryFactor ] No country correlation found for country 'mars'."},
        {CountryRegionFactor(kCorporate, "Alsace"),
         "[ CountryRegionFactor ] No country region correlation found for country region'alsace'."},
        {RegionFactor(kCorporate, "Mars"), "[ RegionFactor ] No region found for country 'mars'."},
        {RegionFactor(kCorporate, "atlantis"),
         "[ RegionFactor ] No region correlation found for region 'Ocean'."},
        {GlobalBaseFactor(AssetKind::Crel),
         "[ GlobalBaseFactor ] Uplift for 'abs' not found in global base map."},
        {EmergingMarketFactor(kCorporate, "Mars"),
         "[ EmergingMarketFactor ] Country 'mars' not found in country region map."},
        {EmergingMarketFactor(kCorporate, "atlantis"),
         "[ EmergingMarketFactor ] Region 'Ocean' not found in emerging market map."},
        {EmergingMarketFactor(AssetKind::Abs, "peru"),
         "[ EmergingMarketFactor ] No correlation found for region 'latam'."},
        {IndustryFactor(kCorporate, "Toys"),
         "[ IndustryFactor ] No industry correlation found for industry 'toys'."},
        {IndustrySectorFactor(kCorporate, "Toys"),
         "[ IndustrySectorFactor ] No sector found for industry 'toys'."},
        {IndustrySectorFactor(kCorporate, "alchemy"),
         "[ IndustrySectorFactor ] No sector correlation found for sector 'magic'."},
        {LocalIndustryFactor(kCorporate, "Peru", "Toys"),
         "[ LocalIndustryFactor ] No correlation found for local industry 'peru toys'."},
        {GlobalAbsSubsectorFactor("Cars"),
         "[ GlobalAbsSubsectorFactor ] No uplift found for subsector 'cars'."},
        {GlobalAbsSectorFactor("Cars"), "[ GlobalAbsSectorFactor ] No sector found for subsector 'cars'."},
        {GlobalAbsSectorFactor("tulips"),
         "[ GlobalAbsSectorFactor ] No sector correlation found for sector 'Flowers'."},
        {LocalAbsSubsectorFactor("Peru", "Cars"),
         "[ LocalAbsSubsectorFactor ] No uplift found for local subsector 'peru cars'."},
        {LocalAbsSectorFactor("Peru", "Cars"),
         "[ LocalAbsSectorFactor ] No sector found for subsector 'cars'."},
        {LocalAbsSectorFactor("Peru", "prime"),
         "[ LocalAbsSectorFactor ] No local sector correlation found for local sector 'peru RMBS'."},
        {LocalAbsSubsectorVintageFactor("Peru", "Cars", 2000, "yes"),
         "[ LocalAbsSubsectorVintageFactor ] No uplift found for local subsector vintage 'peru cars v3'."},
    };
    for (const auto& [factor, message] : cases) {
        EXPECT_THAT(factor.getMessages(), ElementsAre(message));
        EXPECT_EQ(factor.getLoading(), 0.0) << message;
    }
}

TEST_F(CorrelationFactors, OnlyAStaticPoolHasAnOlderVintage)
{
    // The years sit at the edges of the ranges: 1995 and 2004 give v3, 2005 and 2009 give v2, 1994
    // and 2010 give v1. A pool that is not static gets v1 even for 2007, whatever the blanks and
    // case of its "no".
    const std::tuple<int, const char*, std::string> cases[] = {
        {1994, "yes", "v1"}, {1995, "yes", "v3"}, {2004, "", "v3"},    {2005, "yes", "v2"},
        {2009, "yes", "v2"}, {2010, "yes", "v1"}, {2016, "yes", "v1"}, {2007, " No ", "v1"}};
    for (const auto& [year, staticPool, vintage] : cases)
        EXPECT_EQ(LocalAbsSubsectorVintageFactor("france", "prime", year, staticPool).getName(),
                  "france prime " + vintage)
            << year;
}

TEST_F(CorrelationFactors, ASovereignCorrelatesAsABankButIsShownAsItself)
{
    // Both factors are named banking and finance, so the registry holds them as one. The call must
    // still return the caller's factor and not the one stored first, or the sovereign would be
    // displayed as a bank.
    const Handle<IFactor> bank = IndustryFactor(kCorporate, "Banking and Finance").clone();
    const Handle<IFactor> sovereign = IndustryFactor(kCorporate, "Sovereign").clone();
    RegisterFactor(bank);
    EXPECT_EQ(RegisterFactor(sovereign)->getDisplayName(), "sovereign");
    EXPECT_EQ(RegisteredFactors().size(), 1U);
}

TEST_F(CorrelationFactors, TheRegistryOrdersByKindThenNameAndLeavesIssuersTheirOwnLoadings)
{
    RegisterFactor(Given(FactorKind::Industry, "autos", 0.01));
    // The UTF-8 letter starts with byte 0xC3, which is above the ASCII letters when bytes compare
    // as unsigned; as signed chars it would sort before france.
    RegisterFactor(Given(FactorKind::Country, "\xC3\xA5land", 0.01));
    RegisterFactor(Given(FactorKind::Country, "france", 0.04));
    // The registry keeps one france, yet this issuer keeps its loading of 0.5 beside the stored
    // 0.2.
    EXPECT_EQ(RegisterFactor(Given(FactorKind::Country, "France", 0.25))->getLoading(), 0.5);

    std::vector<std::string> names;
    for (const auto& factor : RegisteredFactors())
        names.push_back(factor->getName());
    EXPECT_THAT(names, ElementsAre("france", "\xC3\xA5land", "autos"));
}

TEST_F(CorrelationFactors, TheValidatorComplainsFromTheFactorThatPassesOneHundredPercent)
{
    const auto messagesFor = [](std::initializer_list<double> uplifts) {
        // The validator adds up squared loadings from call to call, so each list needs a new one.
        // Factors of the same name are counted each time.
        FactorValidator validator;
        for (const double uplift : uplifts)
            validator(Given(FactorKind::Country, "any", uplift));
        return validator.getMessages();
    };
    const std::string tooMuch = "Total factor uplift greater than 100%";
    // A quarter has the exact root 0.5, so four of them come to just 1, which is allowed.
    EXPECT_THAT(messagesFor({0.25, 0.25, 0.25, 0.25}), testing::IsEmpty());
    // The running total is 0.5, 1.1 and 1.2, so the second and the third factor each complain.
    EXPECT_THAT(messagesFor({0.5, 0.6, 0.1}), ElementsAre(tooMuch, tooMuch));
    // The square of the root of 0.5 is a little more than 0.5.
    EXPECT_THAT(messagesFor({0.5, 0.5}), ElementsAre(tooMuch));

    // A factor's own messages are passed on, so a failed look-up shows up in the validator's list.
    FactorValidator validator;
    const CountryFactor unknown(kCorporate, "mars");
    validator(unknown.clone());
    EXPECT_EQ(validator.getMessages(), unknown.getMessages());
}

} // namespace
} // namespace vkvr
