#pragma once

#include <clocale>

namespace vkvr {

/// Puts the calling thread, and only it, into the "C" locale: ACE and Xerces format and read numbers through
/// the C library, and a host may have chosen a decimal comma.
class ClassicLocale {
public:
    ClassicLocale() : classic_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(classic_)) {}
    ~ClassicLocale()
    {
        uselocale(previous_);
        if (classic_ != nullptr)
            freelocale(classic_);
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    locale_t classic_;
    locale_t previous_;
};

} // namespace vkvr
