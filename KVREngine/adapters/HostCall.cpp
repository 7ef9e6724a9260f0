/*
 * Sets up what surrounds an export's work and checks the host's file arguments. A CallScope holds
 * ACE, the locale and the log in that order, and releases them in reverse, so the log closes while
 * ACE is still up. ReadFileArguments belongs inside a scope, because its errors go to that log.
 */
#include "adapters/HostCall.h"

#include <ace/Init_ACE.h>

#include <cstdlib>

namespace vkvr {
namespace {

constexpr const char* kLogFileName = "VireoKVR_New.log";
constexpr LogMask kDefaultMask = LM_INFO | LM_WARNING | LM_ERROR | LM_CRITICAL | LM_ALERT | LM_EMERGENCY;

LogMask LogMaskFromEnvironment()
{
    // getenv returns null for an unset variable, and a string_view must not be built from null.
    // The match is exact, so "enable_debug" leaves the default mask.
    const char* variable = std::getenv("VKVR_LOGGING");
    const std::string_view choice = variable != nullptr ? variable : "";
    if (choice == "ENABLE_DEBUG")
        return kDefaultMask | LM_DEBUG;
    if (choice == "ENABLE_TRACE")
        return kDefaultMask | LM_DEBUG | LM_TRACE;
    if (choice == "DISABLE_ALL")
        return 0;
    return kDefaultMask;
}

bool IsGiven(char** argument, const char* name)
{
    if (argument != nullptr && *argument != nullptr)
        return true;
    VKVR_LOG(LM_ERROR, "%M %I(%t) The argument '%s' is null\n", name);
    return false;
}

} // namespace

CallScope::AceInUse::AceInUse()
{
    // Never given back: the last ACE::fini() destroys every singleton, and the run settings outlive a call.
    [[maybe_unused]] static const int heldForTheLifeOfTheLibrary = ACE::init();
    ACE::init();
}

CallScope::AceInUse::~AceInUse()
{
    ACE::fini();
}

CallScope::CallScope(RunMode mode) : log_(kLogFileName, LogMaskFromEnvironment())
{
    SimulationConfiguration::instance().runMode = mode;
}

std::optional<DealFiles> ReadFileArguments(char** dir, char** inputName, char** outputName)
{
    // Stops at the first null pointer, so only that one is logged, and dereferences nothing before
    // all three have passed.
    if (IsGiven(dir, "dir") && IsGiven(inputName, "inputName") && IsGiven(outputName, "outputName"))
        return DealFiles{.directory = *dir, .inputName = *inputName, .outputName = *outputName};
    return std::nullopt;
}

} // namespace vkvr
