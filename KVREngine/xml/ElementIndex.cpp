/*
 * Lists the elements below a node in one walk and then answers look-ups by name from that flat
 * list. Deriving a smaller list with `outside` still counts descendants in the live document, so
 * index and tree must agree at that moment. Removal by name therefore cuts the entries first and
 * detaches the nodes afterwards.
 */
#include "xml/ElementIndex.h"

#include "platform/CacheLine.h"

#include <algorithm>

namespace vkvr {
namespace {

/// Xerces lays the nodes out in document order, but a walk that follows their links waits for each in turn.
void PrefetchLaterElement(const DOMElement& element)
{
    constexpr std::size_t kBytesPerKey = 512;
    constexpr std::size_t kKeysAhead = 8;
    // Eight times 512 puts the hint 4096 bytes past this element.
    Prefetch(reinterpret_cast<const char*>(&element) + kKeysAhead * kBytesPerKey, kBytesPerKey);
}

} // namespace

bool ElementIndex::Entry::is(std::string_view other) const
{
    // Lengths are compared first, and widening each char matches ASCII names without transcoding.
    return std::ranges::equal(name, other,
                              [](XMLCh unit, char letter) { return unit == static_cast<XMLCh>(letter); });
}

ElementIndex::ElementIndex(const DOMNode* top) : top_(top)
{
    constexpr std::size_t kTypicalAssetSize = 40;
    entries_.reserve(kTypicalAssetSize);
    ForEachDescendant(top, [this](DOMElement& element) {
        PrefetchLaterElement(element);
        entries_.push_back({element.getTagName(), &element});
    });
}

ElementIndex ElementIndex::outside(std::string_view containerName) const
{
    ElementIndex rest(nullptr);
    rest.top_ = top_;
    rest.entries_.reserve(entries_.size());
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // The walk moves the iterator once for each descendant, and those entries directly follow
        // the container's. With three descendants, a container at entry 4 leaves the iterator at
        // 7, and the loop's own step goes on to 8.
        if (entry->is(containerName))
            ForEachDescendant(entry->element, [&entry](DOMElement& /*held*/) { ++entry; });
        else
            rest.entries_.push_back(*entry);
    }
    return rest;
}

Elements ElementIndex::all(std::string_view name) const
{
    Elements found;
    for (const Entry& entry : entries_)
        if (entry.is(name))
            found.push_back(entry.element);
    return found;
}

DOMElement* ElementIndex::first(std::string_view name) const
{
    const auto entry = std::ranges::find_if(entries_, [name](const Entry& each) { return each.is(name); });
    return entry != entries_.end() ? entry->element : nullptr;
}

DOMElement* ElementIndex::single(std::string_view name) const
{
    DOMElement* found = nullptr;
    for (const Entry& entry : entries_) {
        if (!entry.is(name))
            continue;
        if (found != nullptr)
            return nullptr;
        found = entry.element;
    }
    return found;
}

void RemoveElementsByTagName(ElementIndex& scope, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        const Elements doomed = scope.all(name);
        if (doomed.empty())
            continue;
        scope = scope.outside(name);
        std::ranges::for_each(doomed, RemoveNode);
    }
}

} // namespace vkvr
