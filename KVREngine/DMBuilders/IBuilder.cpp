/*
 * Gathers the complaints of a builder and passes them to the ValidationManager, with DescribeInput
 * wording the name of the element concerned.
 */
#include "DMBuilders/IBuilder.h"

#include "platform/Log.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {

void BuilderMessages::addMissing(std::string_view label)
{
    add(Concat({" Missing Data ", label}));
}

void BuilderMessages::file(MessageCategory category, std::string_view key, const std::string& subject) const
{
    // Builders call this whether or not they found problems; without the check, accepted input
    // would be logged as rejected.
    if (empty())
        return;
    VKVR_LOG(LM_ERROR, "%M %I(%t) Rejected %s:\n", subject.c_str());
    for (const std::string& text : texts_)
        ValidationManager::instance().AddMessage(category, LM_ERROR, {}, text, key);
}

std::string DescribeInput(std::string_view what, std::string_view id, std::string_view elementName,
                          int position)
{
    return Concat({what, " '", id, "' (", elementName, " number ", IntToString(position + 1), ")"});
}

} // namespace vkvr
