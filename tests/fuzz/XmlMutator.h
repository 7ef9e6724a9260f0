#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vkvr::fuzz {

/// Changes a deal the way a person editing it might: a value, every value of one key, an element removed,
/// repeated, replaced or added from the examples, or the portfolio crowded with copies of its assets under
/// new ids. Most results still pass the schema, which byte-wise changes rarely do. Works on the text, so what
/// it does not touch stays byte for byte.
class XmlMutator {
public:
    /// `samples` give the elements and the values that it copies.
    explicit XmlMutator(const std::vector<std::string>& samples);

    /// False when the text is not made of balanced elements; it is then left as it was.
    bool mutate(std::string& text, std::minstd_rand& random) const;

private:
    struct Element {
        std::size_t start = 0;
        std::size_t end = 0;
        std::string tag;
        std::string parentTag;
        /// Its index in the list, or npos for the root.
        std::size_t parent = std::string::npos;
    };
    struct Value {
        std::size_t start = 0;
        std::size_t end = 0;
        std::string key;
    };

    static bool Parse(std::string_view text, std::vector<Element>& elements, std::vector<Value>& values);
    static std::size_t CountSiblings(const std::vector<Element>& elements, std::size_t parent,
                                     std::string_view tag);
    std::string pickValue(const std::string& key, std::minstd_rand& random) const;
    bool changeValue(std::string& text, std::minstd_rand& random, bool everyOne) const;
    bool changeElement(std::string& text, std::minstd_rand& random) const;
    bool addChild(std::string& text, std::minstd_rand& random) const;
    bool crowd(std::string& text, std::minstd_rand& random) const;

    /// By "tag" and by "tag@attribute".
    std::map<std::string, std::vector<std::string>, std::less<>> donors_;
    std::map<std::string, std::vector<std::string>, std::less<>> childrenByParent_;
    std::map<std::string, std::vector<std::string>, std::less<>> seenValues_;
    /// Keys whose every value in the samples is a number, or a whole number: the schema most likely wants
    /// one.
    std::map<std::string, bool, std::less<>> numeric_;
    std::map<std::string, bool, std::less<>> whole_;
};

} // namespace vkvr::fuzz
