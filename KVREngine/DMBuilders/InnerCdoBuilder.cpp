/*
 * Builds one inner tranche from its element. The constructor only reads; missing values become
 * messages in the first phase, and these keep MakeProduct from using them. The last phase files
 * what was collected, together with the tranche's own complaints.
 */
#include "DMBuilders/InnerCdoBuilder.h"

#include "utils/Numbers.h"
#include "utils/SimulationConfiguration.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

std::string DescribeTranche(std::string_view id, int position)
{
    return DescribeInput("tranche", id, "InnerCDO", position);
}

} // namespace

std::string DescribeTranche(const InnerCdo& tranche)
{
    return DescribeTranche(IntToString(tranche.getId()), tranche.getXmlIndex());
}

// The subject is derived from id_, so id_ must stay declared before subject_. Without an id the
// quotes are empty and the position alone identifies the tranche.
InnerCdoBuilder::InnerCdoBuilder(const ElementIndex& element, int position)
    : id_(GetElementValue<int>(element, "ID")),
      attachmentPoint_(GetElementValue<double>(element, "AttachmentPoint")),
      detachmentPoint_(GetElementValue<double>(element, "DetachmentPoint")),
      maturityDate_(GetElementValue<std::string>(element, "MaturityDate")), position_(position),
      subject_(DescribeTranche(id_.found() ? IntToString(id_.value) : "", position))
{}

void InnerCdoBuilder::PreConstructionValidation()
{
    messages.require(id_, " ID ");
    messages.require(attachmentPoint_, " AttachmentPoint ");
    messages.require(detachmentPoint_, " DetachmentPoint ");
    messages.require(maturityDate_, " MaturityDate ");
}

void InnerCdoBuilder::MakeProduct()
{
    if (!HasNoMessages())
        return;
    // The subject goes into the label so that the exception for a bad date names the tranche.
    const TrancheTerms terms{.id = id_.value,
                             .maturity = ParseDate(subject_ + ": MaturityDate", maturityDate_.value),
                             .attachmentPoint = attachmentPoint_.value,
                             .detachmentPoint = detachmentPoint_.value};
    product = MakeHandle<InnerCdo>(terms, SimulationConfiguration::instance().evaluationDate, position_);
}

void InnerCdoBuilder::PostConstructionValidation()
{
    // Must come before filing: it adds the product's own errors to the messages.
    dropInvalidProduct();
    messages.file(MessageCategory::Asset, IntToString(id_.value), subject_);
}

} // namespace vkvr
