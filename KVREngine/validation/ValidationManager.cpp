/*
 * Logs messages as they come and files them by category and priority, from which the check for
 * going on takes the highest priority; the two free functions file general messages under one
 * fixed key.
 */
#include "validation/ValidationManager.h"

#include "platform/Log.h"

#include <algorithm>

namespace vkvr {

void ValidationManager::AddMessage(MessageCategory category, ACE_Log_Priority priority,
                                   std::string_view context, std::string_view text, std::string_view key)
{
    ValidationMessage message{std::string(key), std::string(context), std::string(text)};
    // The text is passed as an argument, so a percent sign in it isn't taken for a format
    // directive.
    VKVR_LOG(priority, "%M %I(%t) %s\n", message.text.c_str());
    messages_[category].emplace(priority, std::move(message));
}

ACE_Log_Priority ValidationManager::HighestPriority() const
{
    ACE_Log_Priority highest = LM_INFO;
    // Each multimap is sorted by priority, so its last entry is its highest; ACE gives LM_ERROR a
    // larger value than LM_WARNING.
    for (const auto& [category, byPriority] : messages_)
        if (!byPriority.empty())
            highest = std::max(highest, byPriority.rbegin()->first);
    return highest;
}

void FileGeneralWarning(std::string_view text, std::string_view context)
{
    ValidationManager::instance().AddMessage(MessageCategory::General, LM_WARNING, context, text,
                                             kNotAssetRelated);
}

void FileGeneralError(std::string_view text, std::string_view context)
{
    ValidationManager::instance().AddMessage(MessageCategory::General, LM_ERROR, context, text,
                                             kNotAssetRelated);
}

} // namespace vkvr
