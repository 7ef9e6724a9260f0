/*
 * Checks a document against schema rules while a SAX reader passes through it, and turns what is
 * wrong into lines of text. A stack holds one frame for each open element: the start tag pushes it
 * and checks place and attributes, text gathers in it, and the end tag checks the content and pops
 * it. Faults inside an asset wait in that asset until it closes, because its id may come late;
 * others become lines at once. A callback ends the reading by throwing `Stop`, and `finish` must
 * still be called then to release the waiting faults.
 */
#include "xml/FaultFinder.h"

#include "xml/NearestName.h"
#include "xml/ValueInWords.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>

namespace vkvr {
namespace {

/// The same depth as the parser's own refusal, so that the walk never runs deeper than the parse did.
constexpr std::size_t kDeepestNesting = 200;
/// A hostile document could hold a fault on every line; the first ones tell the user what is wrong.
constexpr std::size_t kMostFaults = 100;
/// Names and values are shown up to this many characters.
constexpr std::size_t kLongestShown = 40;
/// A text longer than this is not checked against its type; no type of a deal takes so much.
constexpr std::size_t kLongestTextChecked = std::size_t{1} << 20;

constexpr std::string_view kAsset = "Asst";
constexpr std::string_view kAssetInput = "Ain";
constexpr std::string_view kAssetId = "AID";

/// Cut short, on one line.
std::string Shown(const XMLCh* text)
{
    XmlStringView view(text != nullptr ? text : u"");
    const bool cut = view.size() > kLongestShown;
    if (cut) {
        view = view.substr(0, kLongestShown);
        // A cut at 40 units may fall inside a surrogate pair; the lone first half is dropped, for
        // it could not be converted to a character.
        if (view.back() >= 0xD800 && view.back() < 0xDC00)
            view.remove_suffix(1);
    }
    std::string shown = FromXmlString(XmlString(view).c_str());
    // The cast keeps the bytes of non-ASCII characters, negative where char is signed, from
    // counting as control characters.
    std::ranges::replace_if(
        shown, [](char letter) { return static_cast<unsigned char>(letter) < ' '; }, ' ');
    return cut ? shown + "..." : shown;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

std::string Nearest(std::string_view name, const std::vector<std::string>& candidates)
{
    const std::string nearest = NearestName(name, candidates);
    return nearest.empty() ? "" : "; the nearest is " + Quoted(nearest);
}

/// A deal has one top element, so that one is named even when the name written is nowhere near.
std::string TopNames(std::string_view name, const std::vector<std::string>& candidates)
{
    const std::string nearest = Nearest(name, candidates);
    return nearest.empty() && candidates.size() == 1 ? "; it must be " + Quoted(candidates.front()) : nearest;
}

/// Namespace declarations and the instance attributes of XML Schema belong to XML, not to the deal.
bool BelongsToXml(std::string_view name)
{
    return name.starts_with("xmlns") || name.starts_with("xsi:");
}

bool IsBlank(XMLCh letter)
{
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

XmlString WithoutTrailingBlanks(XmlStringView text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return XmlString(text);
}

} // namespace

std::vector<std::string> FaultFinder::finish()
{
    // After a `Stop` an asset may still be open, and its faults belong before the closing line
    // about the limit.
    closeAsset();
    if (faultCount_ > kMostFaults)
        lines_.push_back("line " + std::to_string(stoppedAt_) + ": the faults above are the first " +
                         std::to_string(kMostFaults) + "; there are more");
    return std::move(lines_);
}

void FaultFinder::startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                               const xercesc::Attributes& attributes)
{
    // Tested before the push, so 200 open elements are accepted and the 201st ends the reading.
    if (frames_.size() >= kDeepestNesting) {
        add(currentLine(), "elements are nested more than " + std::to_string(kDeepestNesting) + " deep");
        throw Stop{};
    }
    const std::string fullName = FromXmlString(name);
    const ElementRule* parent = frames_.empty() ? nullptr : frames_.back().rule;
    const ChildRule* child = parent != nullptr ? parent->child(fullName) : nullptr;
    // Below an element without a rule nothing is checked, so one unknown key does not bring a
    // fault for each key inside it.
    const bool checked = frames_.empty() ? rules_ != nullptr : parent != nullptr && !parent->anyChildren;
    const xercesc::XSElementDeclaration* declaration =
        child != nullptr ? child->declaration
                         : (frames_.empty() && checked ? rules_->root(fullName) : nullptr);
    const ElementRule* rule = declaration != nullptr ? &rules_->of(*declaration) : nullptr;

    // Pushed before the checks, since `add` takes name and line from the innermost frame. The push
    // may move the frames, so the parent's frame is looked up afresh below; `parent` points to a
    // rule and is not affected.
    frames_.push_back({.shown = Shown(name),
                       .line = currentLine(),
                       .rule = rule,
                       .counts = std::vector<XMLSize_t>(rule != nullptr ? rule->children.size() : 0)});
    // Opened before the attributes are checked, so that faults in the asset's own start tag wait
    // for its id too. An asset nested in another does not replace the outer one.
    if (rule != nullptr && fullName == kAsset && !asset_)
        asset_ = Asset{frames_.size() - 1, currentLine(), std::nullopt, {}};

    if (child != nullptr)
        checkPlace(*child, frames_[frames_.size() - 2]);
    else if (checked && rule == nullptr)
        addUnknown(fullName, parent);
    if (rule != nullptr) {
        checkAttributes(frames_.back(), attributes);
        noteAsset(attributes);
    }
}

void FaultFinder::addUnknown(const std::string& name, const ElementRule* parent)
{
    if (parent == nullptr)
        add(false, " cannot be the top element" + TopNames(name, rules_->rootNames()));
    else if (parent->children.empty())
        add(false, " is not a key, and " + Quoted(frames_[frames_.size() - 2].shown) + " holds none");
    else
        add(false, " is not a key" + Nearest(name, parent->childNames()));
}

void FaultFinder::checkPlace(const ChildRule& child, Frame& parent)
{
    // The counts run parallel to the rule's children, so the child's offset in that vector is its
    // slot. `child` must therefore be a reference into that vector, not a copy.
    const auto index = static_cast<std::size_t>(&child - parent.rule->children.data());
    const XMLSize_t count = ++parent.counts[index];
    // Equality reports an excess once: with a maximum of 1 the second occurrence is a fault, and
    // the third adds no other.
    if (count == child.maxOccurs + 1)
        add(true, child.maxOccurs == 1 ? " is given twice"
                                       : " is given more than " + std::to_string(child.maxOccurs) + " times");
    if (parent.rule->ordered && parent.lastChild != nullptr && child.position < parent.lastChild->position)
        add(true, " comes after " + Quoted(parent.lastChild->name) + ", but must come before it");
    // Keeps the furthest position reached, not the latest child. For positions 1, 3, 2, 2 both
    // late children are reported against 3; moving back to 2 would let the last one pass.
    if (parent.lastChild == nullptr || child.position > parent.lastChild->position)
        parent.lastChild = &child;
}

// An unknown attribute is a fault unless the rule takes any, and a known one is tested only if it
// has a type. The value of "v" is worded as the element's own, "'K' is '5'", while another reads
// "'K' has a='5'".
void FaultFinder::checkAttributes(const Frame& frame, const xercesc::Attributes& attributes)
{
    const ElementRule& rule = *frame.rule;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = FromXmlString(attributes.getQName(i));
        const AttributeRule* attribute = rule.attribute(name);
        const XMLCh* value = attributes.getValue(i);
        if (BelongsToXml(name))
            continue;
        if (attribute == nullptr && !rule.anyAttributes)
            add(true, " has an attribute " + Quoted(Shown(attributes.getQName(i))) +
                          ", which it does not take" + Nearest(name, rule.attributeNames()));
        else if (attribute != nullptr && attribute->type != nullptr && !Accepts(*attribute->type, value))
            add(true, (name == "v" ? " is " : " has " + name + "=") + Quoted(Shown(value)) + ", " +
                          WhyRefused(*attribute->type, value));
    }
    // The loop above sees only attributes that are present, so missing ones need this second pass
    // from the side of the rules.
    for (const AttributeRule& attribute : rule.attributes)
        if (attribute.required && attributes.getIndex(ToXmlString(attribute.name).c_str()) < 0)
            add(true, " lacks the attribute " + Quoted(attribute.name) + ", which it needs");
}

void FaultFinder::noteAsset(const xercesc::Attributes& attributes)
{
    const std::size_t depth = frames_.size();
    // The depth is the asset's index in the stack, while the size counts the frames. With the
    // asset at index 2, its input element is at 3 and the id at 4, so the size is 5, which is 2 +
    // 3. The first id that is not empty stays.
    if (!asset_ || asset_->id || depth != asset_->depth + 3 || frames_.back().shown != kAssetId ||
        frames_[depth - 2].shown != kAssetInput)
        return;
    const XMLCh* id = attributes.getValue(u"v");
    if (id != nullptr && *id != 0)
        asset_->id = Shown(id);
}

// The parser may hand over one text in several pieces, so they are joined here and judged only at
// the end tag.
void FaultFinder::characters(const XMLCh* text, XMLSize_t length)
{
    if (frames_.empty() || frames_.back().rule == nullptr)
        return;
    Frame& frame = frames_.back();
    const XMLCh* const end = text + length;
    const XMLCh* const first = std::find_if_not(text, end, IsBlank);
    if (frame.rule->text == nullptr) {
        if (frame.rule->mixed || first == end)
            return;
        // The reader stands at the end of what it hands over; the user looks for where the text begins.
        if (frame.text.empty()) {
            frame.textLine = currentLine() - static_cast<XMLFileLoc>(std::count(first, end, u'\n'));
            text = first;
            length = static_cast<XMLSize_t>(end - first);
        }
    }
    // Text where none may stand is only shown, so its start is enough.
    const std::size_t longest = frame.rule->text != nullptr ? kLongestTextChecked : kLongestShown + 1;
    const std::size_t room = longest - std::min(longest, frame.text.size());
    frame.text.append(text, std::min<std::size_t>(length, room));
    // Stays set once anything was dropped, because a shortened text must not be tested against the
    // type.
    frame.textCut = frame.textCut || length > room;
}

void FaultFinder::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*name*/)
{
    if (frames_.empty())
        return;
    // The content is checked while the frame is still on the stack and the asset still open, since
    // the wording needs both. Only then may the asset close and the frame go.
    if (frames_.back().rule != nullptr)
        checkContent(frames_.back());
    if (asset_ && asset_->depth == frames_.size() - 1)
        closeAsset();
    frames_.pop_back();
}

// Runs at the end tag, when the counts and the text are complete. Missing children and refused
// values are still reported at the line of the start tag. An element without text is tested as an
// empty value.
void FaultFinder::checkContent(const Frame& frame)
{
    const ElementRule& rule = *frame.rule;
    for (std::size_t i = 0; i < rule.children.size(); ++i)
        if (frame.counts[i] < rule.children[i].minOccurs)
            add(true, " lacks " + Quoted(rule.children[i].name) + ", which it needs");
    if (rule.text == nullptr && !frame.text.empty()) {
        addAt(frame.textLine, true,
              " holds the text " + Quoted(Shown(WithoutTrailingBlanks(frame.text).c_str())) +
                  ", which it may not");
    } else if (rule.text != nullptr && !frame.textCut && !Accepts(*rule.text, frame.text.c_str())) {
        add(true,
            " is " + Quoted(Shown(frame.text.c_str())) + ", " + WhyRefused(*rule.text, frame.text.c_str()));
    }
}

void FaultFinder::startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/)
{
    add(currentLine(), "a DOCTYPE is not allowed");
    throw Stop{};
}

void FaultFinder::warning(const xercesc::SAXParseException& fault)
{
    // Unlike the errors below, a warning is noted and the reading goes on.
    add(fault.getLineNumber(), FromXmlString(fault.getMessage()));
}

void FaultFinder::error(const xercesc::SAXParseException& fault)
{
    fatalError(fault);
}

void FaultFinder::fatalError(const xercesc::SAXParseException& fault)
{
    add(fault.getLineNumber(), "the XML is broken: " + FromXmlString(fault.getMessage()));
    throw Stop{};
}

void FaultFinder::add(bool known, const std::string& tail)
{
    // Needs an open element, whose start gives the line.
    addAt(frames_.back().line, known, tail);
}

void FaultFinder::addAt(XMLFileLoc line, bool known, const std::string& tail)
{
    // The asset's own fault has no head, as `textOf` supplies its name. A key directly in the
    // asset or in its input element reads "'K' of asset '7'", or "'K' in asset '7'" if the schema
    // does not know it; a deeper one also names its parent, "'K' in 'P' of asset '7'". Outside an
    // asset only the parent is named.
    const std::size_t depth = frames_.size() - 1;
    const Frame& frame = frames_.back();
    const std::string name = Quoted(frame.shown);
    if (asset_ && depth == asset_->depth) {
        push({line, "", true, tail});
    } else if (asset_ && depth > asset_->depth) {
        const Frame& parent = frames_[depth - 1];
        const bool direct =
            depth == asset_->depth + 1 || (depth == asset_->depth + 2 && parent.shown == kAssetInput);
        push({line, direct ? name + (known ? " of " : " in ") : name + " in " + Quoted(parent.shown) + " of ",
              true, tail});
    } else {
        push({line, depth == 0 ? name : name + " in " + Quoted(frames_[depth - 1].shown), false, tail});
    }
}

void FaultFinder::add(XMLFileLoc line, std::string text)
{
    push({line, std::move(text), false, ""});
}

void FaultFinder::push(Fault fault)
{
    // Waiting and written faults count alike. The 101st is not kept: only its line is, for
    // `finish` to report that there are more.
    if (++faultCount_ > kMostFaults) {
        stoppedAt_ = fault.line;
        throw Stop{};
    }
    if (asset_)
        asset_->faults.push_back(std::move(fault));
    else
        lines_.push_back(textOf(fault));
}

void FaultFinder::closeAsset()
{
    if (!asset_)
        return;
    std::ranges::stable_sort(asset_->faults, std::less<>(), &Fault::line);
    for (const Fault& fault : asset_->faults)
        lines_.push_back(textOf(fault));
    // From here on `push` writes faults directly again, and the next asset can open.
    asset_.reset();
}

std::string FaultFinder::textOf(const Fault& fault) const
{
    // An asset without an id is named by where it starts, unless the fault is the asset's own and so there.
    std::string asset;
    if (fault.namesAsset && asset_->id)
        asset = "asset " + Quoted(*asset_->id);
    else if (fault.namesAsset)
        asset = fault.line == asset_->line ? "an asset without an 'AID'"
                                           : "the asset at line " + std::to_string(asset_->line);
    return "line " + std::to_string(fault.line) + ": " + fault.head + asset + fault.tail;
}

XMLFileLoc FaultFinder::currentLine() const
{
    // Zero stands for an unknown line when the reader has given no locator.
    return locator_ != nullptr ? locator_->getLineNumber() : 0;
}

} // namespace vkvr
