/*
 * Checks which factors an issuer keeps, how it describes them and how a list of issuers is made
 * distinct. Factors come in through the constructor or the add methods, and the first of a kind
 * wins. Construction also registers factors, so the tests look at the registry as well as at the
 * issuer. A loading is the square root of the given uplift.
 */
#include "datamodel/Issuer.h"

#include "SimCorrelation/FactorRegistry.h"
#include "SimCorrelation/factors/Factor.h"
#include "support/CreditTest.h"

namespace vkvr::test {
namespace {

using IssuerFactors = CreditTest;

Handle<IFactor> Country(const char* name, double uplift)
{
    return MakeHandle<Factor, IFactor>(FactorKind::Country, name, uplift);
}

TEST_F(IssuerFactors, TheFirstOfAKindStaysButAllAreRegistered)
{
    // Spain is registered too, although the issuer keeps France as its country.
    Issuer issuer({}, {Country("france", 0.09), Country("spain", 0.01)});
    EXPECT_EQ(issuer.getCountry(), "france");
    EXPECT_EQ(RegisteredFactors().size(), 2U);
    EXPECT_EQ(issuer.getFactorName(FactorKind::Industry), "");
    EXPECT_FALSE(issuer.hasOcuFactor());

    issuer.addOcuFactor(0.04);
    // The second uplift is dropped: the loading stays at 0.2, the root of 0.04, and does not
    // become 0.3.
    issuer.addOcuFactor(0.09);
    ASSERT_TRUE(issuer.hasOcuFactor());
    EXPECT_DOUBLE_EQ(issuer.findFactor(FactorKind::ObligorConcentration)->getLoading(), 0.2);
}

TEST_F(IssuerFactors, AreDescribedInFactorOrder)
{
    Issuer issuer({.id = 17, .name = "ACME"}, {});
    // Added before the country but described after it, so the output follows the factor kinds and
    // not the order of the calls.
    issuer.addOcuFactor(0.5);
    issuer.addFactor(Country("france", 0.09));
    EXPECT_EQ(issuer.toString(),
              "Creating issuer: Name [ ACME ] Id [ 17 ] Description [  ].  \n Correlation: \n"
              "Factor type [ 03_country_uplift ], name [ france ], uplift [ 0.3 from 0.09 ]\n"
              "Factor type [ 13_ocu_uplift ], name [ ocu_uplift ], uplift [ 0.707107 from 0.5 ]\n.");
}

TEST(IssuerList, IsOrderedByIdAndKeepsTheFirstOfEach)
{
    Issuers issuers;
    for (const auto& [id, name] : {std::pair{3, "first"}, {-1, "negative"}, {3, "second"}})
        issuers.push_back(MakeHandle<Issuer>(IssuerIdentity{.id = id, .name = name}, Factors{}));
    // Id 3 occurs twice, so the result depends on equal ids keeping the order in which they were
    // added.
    SortDistinct(issuers);
    ASSERT_EQ(issuers.size(), 2U);
    EXPECT_EQ(issuers[0]->getName(), "negative");
    EXPECT_EQ(issuers[1]->getName(), "first");
}

} // namespace
} // namespace vkvr::test
