/*
 * Hands out names from a fixed list, shuffled once in the constructor and then taken from the
 * back, so no name comes twice from one object.
 */
#include "simulation/TaskNames.h"

#include "utils/Timing.h"

#include <algorithm>
#include <array>
#include <random>

namespace vkvr {
namespace {

constexpr std::array kNames{"Comply or Die",    "Silver Birch",  "Numbersixvalverde", "Hedgehunter",
                            "Amberleigh House", "Monty's Pass",  "Bindaree",          "Red Marauder",
                            "Papillon",         "BobbyJo",       "Earth Summit",      "Lord Gyllene",
                            "Rough Quest",      "Royal Athlete", "Minnehoma",         "Party Politics",
                            "Seagram",          "Mr Frisk",      "Little Polvier",    "Rhyme 'N' Reason",
                            "Maori Venture",    "West Tip",      "Last Suspect"};

} // namespace

TaskNames::TaskNames() : unused_(kNames.begin(), kNames.end())
{
    // The state of rand() belongs to the host.
    std::ranges::shuffle(unused_, std::minstd_rand(static_cast<unsigned>(CurrentTime())));
}

std::string TaskNames::pickTaskName()
{
    // The list has 23 names, so the 24th call returns an empty string. SimulationTask replaces an
    // empty name with one made from its thread group.
    if (unused_.empty())
        return {};
    std::string name(unused_.back());
    unused_.pop_back();
    return name;
}

} // namespace vkvr
