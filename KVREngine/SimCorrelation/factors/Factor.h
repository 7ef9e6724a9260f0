#pragma once

#include "SimCorrelation/factors/IFactor.h"
#include "utils/AssetKinds.h"

namespace vkvr {

/// A factor that looks its uplift up when it is made. One that fails has no kind, no name and a message.
class Factor : public IFactor {
public:
    Factor(FactorKind kind, std::string_view name, double uplift);

    FactorKind getKind() const final { return kind_; }
    const std::string& getName() const final { return name_; }
    const std::string& getDisplayName() const final { return displayName_.empty() ? name_ : displayName_; }
    double getLoading() const final { return loading_; }
    const Messages& getMessages() const final { return messages_; }
    Handle<IFactor> clone() const final { return MakeHandle<Factor, IFactor>(*this); }

protected:
    Factor() = default;

    /// Becomes the factor of that kind whose name is the key. A complaint ends with an opening quote; the key
    /// and the closing quote are added to it.
    void lookUp(FactorKind kind, const NameMapStrDouble& uplifts, AssetKind assetKind, std::string_view key,
                std::string_view complaint);

    /// What a mapping table gives for the key; null, with the complaint, when it has nothing.
    const std::string* translate(const NameStringPairs& mapping, std::string_view key,
                                 std::string_view complaint, std::string_view ending = "'.");

    static LookupResult<double> findUplift(const NameMapStrDouble& uplifts, AssetKind assetKind,
                                           std::string_view key);
    void complain(std::string_view complaint, std::string_view key, std::string_view ending = "'.");

    void setType(FactorKind kind) { kind_ = kind; }
    void setName(std::string_view name);
    void setDisplayName(std::string_view name);
    void setLoading(double uplift);

private:
    FactorKind kind_ = FactorKind::None;
    std::string name_;
    std::string displayName_;
    double loading_ = 0.0;
    Messages messages_;
};

} // namespace vkvr
