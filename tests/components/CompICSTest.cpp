/*
 * Checks that a selection basis is read whatever its case and surrounding blanks, that an unknown
 * one invalidates the run through the shared validation manager, and that parameters set on an
 * asset stay out of copies made before.
 */
#include "components/CompICS.h"

#include "support/EngineTest.h"
#include "validation/ValidationManager.h"

namespace vkvr::test {
namespace {

using ConcentrationStress = EngineTest;

SelectionBasis BasisOf(const char* text)
{
    return CompICSParameter({.selectionBasis = text}).getSelectionBasis();
}

TEST_F(ConcentrationStress, AnUnknownSelectionBasisStopsTheRun)
{
    EXPECT_EQ(BasisOf(" LGD "), SelectionBasis::LossGivenDefault);
    EXPECT_EQ(BasisOf("Notional"), SelectionBasis::Notional);
    EXPECT_EQ(BasisOf("el"), SelectionBasis::ExpectedLoss);
    // Must come before the unknown text, which leaves the shared manager invalid.
    EXPECT_TRUE(ValidationManager::instance().IsValid());

    EXPECT_EQ(BasisOf("loss"), SelectionBasis::Unknown);
    EXPECT_FALSE(ValidationManager::instance().IsValid());
    EXPECT_THAT(log(), testing::HasSubstr("Selection Basis Not Found"));
}

TEST_F(ConcentrationStress, ParametersSelectTheAssetButNotAnEarlierCopy)
{
    CompICS ics;
    const Handle<CompICS> before = ics.clone();
    ics.setParameters(CompICSParameter({.rrStress = 0.8}));
    EXPECT_TRUE(ics.isSelected());
    EXPECT_EQ(ics.getRRStress(), 0.8);
    EXPECT_FALSE(before->isSelected());
    // 1.0 is the stress of an asset that was never given parameters.
    EXPECT_EQ(before->getRRStress(), 1.0);
}

} // namespace
} // namespace vkvr::test
