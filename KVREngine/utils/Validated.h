#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vkvr {

using Messages = std::vector<std::string>;

/// Something that checks its input when it is made and, instead of throwing, keeps what is wrong with it.
/// Whoever made it passes the texts on to the validation store.
class Validated {
public:
    bool isValid() const { return errors_.empty(); }
    const Messages& getErrors() const { return errors_; }

protected:
    void addError(std::string text) { errors_.push_back(std::move(text)); }
    void addErrors(const Messages& texts) { errors_.insert(errors_.end(), texts.begin(), texts.end()); }

private:
    Messages errors_;
};

} // namespace vkvr
