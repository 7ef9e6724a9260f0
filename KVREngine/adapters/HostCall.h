#pragma once

#include "adapters/DealFiles.h"
#include "platform/ClassicLocale.h"
#include "platform/Log.h"
#include "utils/SimulationConfiguration.h"
#include "xml/Guard.h"

#include <optional>

namespace vkvr {

/// What surrounds the work of every export: ACE, the "C" locale, a fresh log and the run mode. The host gets
/// its own locale and log set-up back afterwards.
class CallScope {
public:
    explicit CallScope(RunMode mode);

private:
    struct AceInUse {
        AceInUse();
        ~AceInUse();
        AceInUse(const AceInUse&) = delete;
        AceInUse& operator=(const AceInUse&) = delete;
    };

    AceInUse ace_;
    ClassicLocale locale_;
    LogScope log_;
};

/// Nothing, with an error in the log, when a pointer is null.
std::optional<DealFiles> ReadFileArguments(char** dir, char** inputName, char** outputName);

/// The body of an export: `work` takes the DealFiles and tells whether it succeeded. No exception gets out.
template <class Work>
bool ServeCall(RunMode mode, char** dir, char** inputName, char** outputName, Work&& work) noexcept
{
    return Guarded("setting up the call", [&] {
        const CallScope scope(mode);
        // Guarded once more, so that a failure is reported while the log is still open.
        return Guarded("serving the call", [&] {
            const std::optional<DealFiles> files = ReadFileArguments(dir, inputName, outputName);
            return files && work(*files);
        });
    });
}

} // namespace vkvr
