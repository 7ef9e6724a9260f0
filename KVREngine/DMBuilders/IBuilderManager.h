#pragma once

#include "DMBuilders/IBuilder.h"
#include "utils/Timing.h"

#include <array>

namespace vkvr {

/// Runs builders through their phases, and logs at its end how long each phase took over all of them.
template <class T>
class IBuilderManager {
public:
    IBuilderManager() = default;
    IBuilderManager(const IBuilderManager&) = delete;
    IBuilderManager& operator=(const IBuilderManager&) = delete;

    ~IBuilderManager()
    {
        for (const Phase& phase : phases_)
            LogDuration(phase.format, phase.seconds);
    }

    void ConstructProduct(IBuilder<T>& builder)
    {
        for (Phase& phase : phases_)
            Timed(phase.seconds, [&] { (builder.*phase.run)(); });
    }

    /// Empty when the builder found problems.
    T BuildProduct(IBuilder<T>& builder)
    {
        ConstructProduct(builder);
        return builder.GetProduct();
    }

private:
    struct Phase {
        void (IBuilder<T>::*run)();
        const char* format;
        double seconds = 0.0;
    };

    std::array<Phase, 5> phases_{{
        {&IBuilder<T>::PreConstructionValidation, "%M %I TIMECHECK PreConstructionValidation : %f\n"},
        {&IBuilder<T>::MakeComponents, "%M %I TIMECHECK MakeComponents : %f\n"},
        {&IBuilder<T>::ValidateComponents, "%M %I TIMECHECK ValidateComponents : %f\n"},
        {&IBuilder<T>::MakeProduct, "%M %I TIMECHECK MakeProduct : %f\n"},
        {&IBuilder<T>::PostConstructionValidation, "%M %I TIMECHECK PostConstructionValidation : %f\n"},
    }};
};

} // namespace vkvr
