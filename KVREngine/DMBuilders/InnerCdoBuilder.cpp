#include "DMBuilders/InnerCdoBuilder.h"

#include "utils/Numbers.h"
#include "utils/SimulationConfiguration.h"
#include "xml/ValueReaders.h"

namespace vkvr {

InnerCdoBuilder::InnerCdoBuilder(const ElementIndex& element, int position)
    : id_(GetElementValue<int>(element, "ID")),
      attachmentPoint_(GetElementValue<double>(element, "AttachmentPoint")),
      detachmentPoint_(GetElementValue<double>(element, "DetachmentPoint")),
      maturityDate_(GetElementValue<std::string>(element, "MaturityDate")),
      subject_(DescribeInput("tranche", id_.found() ? IntToString(id_.value) : "", "InnerCDO", position))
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
    const TrancheTerms terms{.id = id_.value,
                             .maturity = ParseDate(subject_ + ": MaturityDate", maturityDate_.value),
                             .attachmentPoint = attachmentPoint_.value,
                             .detachmentPoint = detachmentPoint_.value};
    product = MakeHandle<InnerCdo>(terms, SimulationConfiguration::instance().evaluationDate);
}

void InnerCdoBuilder::PostConstructionValidation()
{
    dropInvalidProduct();
    messages.file(MessageCategory::Asset, IntToString(id_.value), subject_);
}

} // namespace vkvr
