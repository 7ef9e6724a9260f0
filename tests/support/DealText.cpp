/*
 * Assembles the XML of a deal from short key lists. Each asset function hands its family's
 * defaults and the caller's changes to Asset, which merges them through ParseKeys and splits the
 * result between the asset and its issuer. Element turns the keys into markup, and DealOf wraps
 * the finished pieces into a whole document.
 */
#include "support/DealText.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

#include <map>
#include <sstream>

namespace vkvr::test {
namespace {

using Keys = std::map<std::string, std::string>;

// Reads the defaults first and the changes after them, so the last value given for a name wins. A
// value ends at the next comma and therefore cannot contain one.
Keys ParseKeys(std::string_view defaults, std::string_view changes)
{
    Keys keys;
    std::istringstream list(Concat({defaults, ",", changes}));
    // A last name without "=" leaves the stream at its end, where reading the value would not
    // touch the string; clearing it keeps the previous key's value from being reused.
    for (std::string name, value; std::getline(list >> std::ws, name, '='); value.clear()) {
        std::getline(list, value, ',');
        keys[name] = value;
    }
    // Done only after the merge: an empty change first overwrites the default, then the key
    // disappears altogether.
    std::erase_if(keys, [](const auto& key) { return key.second.empty(); });
    return keys;
}

// Each key becomes a child element with its value in the attribute "v", in the map's alphabetical
// order. Values go in unescaped, so they must already be valid inside a quoted attribute.
std::string Element(std::string_view name, const Keys& keys, std::string_view inner = {})
{
    std::string markup = Concat({"<", name, ">"});
    for (const auto& [key, value] : keys)
        markup += Concat({"<", key, " v=\"", value, "\"/>"});
    return Concat({markup, inner, "</", name, ">"});
}

std::string Asset(std::string_view id, std::string_view familyKeys, std::string_view changes,
                  std::string_view inner)
{
    Keys own = ParseKeys(
        Concat({"AID=", id, ", IID=", id, ", IName=", id, ", ParVal=100, MatDate=2030-01-01, ", familyKeys}),
        changes);
    // Moves the issuer's keys out of the asset's own, so each is written once. A key that was left
    // out yields an empty node, and inserting that does nothing.
    Keys issuer;
    for (const char* key : {"IName", "Country", "CoIndustry", "SMENace", "ABSSubsector", "ABSOrigY",
                            "ABSStatic", "PFLocR", "IType"})
        issuer.insert(own.extract(key));
    return Element("Asst", {}, Element("Ain", own, Element("Issuer", issuer, {}).append(inner)));
}

} // namespace

std::string Bond(std::string_view id, std::string_view keys, std::string_view inner)
{
    return Asset(id, "AType=corporate, Country=france, CoIndustry=retail, VRat=b, Seniority=senior secured",
                 keys, inner);
}

std::string AbsTranche(std::string_view id, std::string_view keys, std::string_view inner)
{
    return Asset(id,
                 "AType=structured finance, Country=france, ABSSubsector=rmbs, ABSOrigY=2007, VRat=a, "
                 "Seniority=senior, ABSTrancheSize=0.5",
                 keys, inner);
}

std::string SmeLoan(std::string_view id, std::string_view keys, std::string_view inner)
{
    return Asset(id, "AType=corpsme, Country=france, CoIndustry=retail, SMEDeld=0, SMEPDOneY=0.01", keys,
                 inner);
}

std::string Project(std::string_view id, std::string_view keys, std::string_view inner)
{
    return Asset(id, "AType=pf, PFLocR=france, VRat=bbb, Seniority=senior secured, ISovR=a", keys, inner);
}

// The item carries the aID "loan" whatever its own id is, until the keys give another.
std::string Collateral(std::string_view id, std::string_view keys)
{
    const std::string defaults = Concat(
        {"ID=", id, ", aID=loan, Type=commercial property, Cntry=france, Val=100, ValDate=2020-01-01"});
    return Element("SMECltItem", ParseKeys(defaults, keys));
}

std::string InnerTranche(int id, std::string_view keys)
{
    const std::string defaults =
        Concat({"ID=", IntToString(id), ", AttachmentPoint=10, DetachmentPoint=30, MaturityDate=2035-01-01"});
    return Element("InnerCDO", ParseKeys(defaults, keys));
}

std::string Stresses(std::string_view keys)
{
    const Keys parameters = ParseKeys("SelectBasis=notional, IssSizeThreshold=2, CorrelStress=0.25", keys);
    std::string families;
    for (const char* family : {"CorpICSPara", "AbsICSPara", "CorpSMEICSPara", "PFICSPara"})
        families += Element(family, parameters);
    return Element("ParaICS", {}, families);
}

// A caller that passes its own `rest` loses the default stresses unless it includes them.
std::string DealOf(std::string_view assets, std::string_view rest)
{
    return Concat({"<KVRInOutData>", rest, "<Ptfl>", assets, "</Ptfl></KVRInOutData>"});
}

} // namespace vkvr::test
