#pragma once

#include "utils/Singleton.h"

#include <ace/Log_Priority.h>

#include <map>
#include <string>
#include <string_view>

namespace vkvr {

/// What a message is about. Inner CDO tranches count as assets.
enum class MessageCategory { Asset = 1, Issuer = 2, General = 4 };

/// The key of a general message.
inline constexpr std::string_view kNotAssetRelated = "NOT_ASSET_RELATED";

struct ValidationMessage {
    std::string key;
    std::string context;
    std::string text;
};

/// The messages of one run. A warning says that a default took the place of an input; an error says that the
/// result would be meaningless, and stops the run. Not for worker threads.
class ValidationManager : public Singleton<ValidationManager> {
public:
    /// Logs the text at once, and keeps the message.
    void AddMessage(MessageCategory category, ACE_Log_Priority priority, std::string_view context,
                    std::string_view text, std::string_view key);

    /// LM_INFO when there is no message.
    ACE_Log_Priority HighestPriority() const;

    /// True when the run may go on.
    bool IsValid() const { return HighestPriority() <= LM_WARNING; }

    void ClearMessages() { messages_.clear(); }

private:
    std::map<MessageCategory, std::multimap<ACE_Log_Priority, ValidationMessage>> messages_;
};

void FileGeneralWarning(std::string_view text, std::string_view context = {});
void FileGeneralError(std::string_view text, std::string_view context = {});

} // namespace vkvr
