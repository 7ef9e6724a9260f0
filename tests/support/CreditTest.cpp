/*
 * Replaces the static default and recovery tables with small computed ones and empties the other
 * shared stores before each test.
 */
#include "support/CreditTest.h"

#include "SimCorrelation/FactorRegistry.h"
#include "components/recovery/RecoverySME.h"
#include "components/recovery/TableRecoveries.h"
#include "datamodel/AssetBase.h"

namespace vkvr::test {
namespace {

// One row per month from 0, one column per rating index, with kDefault last. With a step of 0.001,
// index 1 at month 12 gets 2 * 0.001 * 12 / 12 = 0.002; the cap keeps long terms from passing 1.
Double2DArray LinearMatrix(double yearlyStep)
{
    Double2DArray matrix;
    for (int month = 0; month <= kMaxTermMonths; ++month) {
        DoubleVector& row = matrix.emplace_back();
        for (int index = 0; index < rating::kDefault; ++index)
            row.push_back(std::min((index + 1) * yearlyStep * month / kMonthsPerYear, 1.0));
        row.push_back(1.0);
    }
    return matrix;
}

} // namespace

CreditTest::CreditTest()
{
    AssetBase::defaultProbabilitiesBase = CompDefaultProbability::defaultProbabilitiesBase =
        LinearMatrix(0.001);
    CompDefaultProbabilitySME::defaultProbabilitiesSme = LinearMatrix(0.002);
    CompDefaultProbability::delinquentPds = {{"sme", {{30, 0.01}, {60, 0.35}}}};

    Recovery::corporateRecoveryRates = {{"france senior", FlatRow(0.6)}, {"france sovereign", FlatRow(0.2)}};
    Recovery::ratingRecoveryRates = {{"france junior", FlatRow(0.3)}};
    RecoverySME::smeUnsecuredRr = {{"france", FlatRow(0.3)}};
    RecoveryABS::absRecoveryRates.clear();

    // These outlive a test as well, so entries left by an earlier one would otherwise reach the
    // next.
    CompCollateral::smeMvdsCmclPre2011.clear();
    CompCollateral::smeMvdsCmclPost2010.clear();
    CompCollateral::uiCltTypeMap.clear();
    ResiRecoveryResults.clear();
    ClearFactorRegistry();
}

} // namespace vkvr::test
