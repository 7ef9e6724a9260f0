#pragma once

#include "SimCorrelation/factors/IFactor.h"

namespace vkvr {

/// Is shown the factors of one issuer in turn. Their uplifts are shares of the issuer's variance, so together
/// they must not exceed 1.
class FactorValidator {
public:
    void operator()(const Handle<IFactor>& factor)
    {
        if (factor->hasNoMessages())
            totalUplift_ += factor->getLoading() * factor->getLoading();
        messages_.insert(messages_.end(), factor->getMessages().begin(), factor->getMessages().end());
        if (totalUplift_ > 1.0)
            messages_.emplace_back("Total factor uplift greater than 100%");
    }

    bool hasNoMessages() const { return messages_.empty(); }
    const Messages& getMessages() const { return messages_; }

private:
    Messages messages_;
    double totalUplift_ = 0.0;
};

} // namespace vkvr
