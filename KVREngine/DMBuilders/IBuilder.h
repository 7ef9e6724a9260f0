#pragma once

#include "utils/Handle.h"
#include "utils/LookupResult.h"
#include "utils/Validated.h"
#include "validation/ValidationManager.h"

namespace vkvr {

/// Makes one object of the model from the deal, in five phases that an IBuilderManager runs in order. A
/// builder does not throw for missing or unusable values: it collects messages, and then makes no product.
template <class T>
class IBuilder {
public:
    virtual ~IBuilder() = default;

    /// Checks the input, and puts defaults in the place of optional values.
    virtual void PreConstructionValidation() {}
    virtual void MakeComponents() {}
    virtual void ValidateComponents() {}
    virtual void MakeProduct() = 0;
    virtual void PostConstructionValidation() {}

    virtual T GetProduct() const = 0;
    virtual bool HasNoMessages() const = 0;
    virtual const Messages& GetMessages() const = 0;
};

/// The messages of one builder.
class BuilderMessages {
public:
    bool empty() const { return texts_.empty(); }
    const Messages& texts() const { return texts_; }

    void add(std::string text) { texts_.push_back(std::move(text)); }
    void add(const Messages& texts) { texts_.insert(texts_.end(), texts.begin(), texts.end()); }
    void addMissing(std::string_view label);

    /// Complains, under that label, unless the value was found.
    template <class T>
    void require(const LookupResult<T>& value, std::string_view label)
    {
        if (!value.found())
            addMissing(label);
    }

    /// Files every message as an error. The messages do not say whom they concern, so a line that names the
    /// subject goes into the log first.
    void file(MessageCategory category, std::string_view key, const std::string& subject) const;

private:
    Messages texts_;
};

/// What every builder of an X holds.
template <class X>
class Builder : public IBuilder<Handle<X>> {
public:
    Handle<X> GetProduct() const final { return product; }
    bool HasNoMessages() const final { return messages.empty(); }
    const Messages& GetMessages() const final { return messages.texts(); }

protected:
    /// For a product that checks itself: takes over its complaints, and drops it.
    void dropInvalidProduct()
    {
        if (product.null() || product->isValid())
            return;
        messages.add(product->getErrors());
        product.reset();
    }

    BuilderMessages messages;
    Handle<X> product;
};

/// How the log names an element of the deal: "asset 'A7' (Asst number 3)". The position counts from 0.
std::string DescribeInput(std::string_view what, std::string_view id, std::string_view elementName,
                          int position);

} // namespace vkvr
