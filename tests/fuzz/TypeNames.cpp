// Every dynamic_cast compares type names with strcmp, and the DOM writer casts several times per node: with
// the sanitizer's check and libFuzzer's hook on each of those calls they took a third of every input. This
// plain strcmp takes the interceptor's place. The names are no input, and the library's own text comparisons
// go through memcmp, which stays checked and guides the fuzzer.
#include <cstring>

extern "C" int strcmp(const char* left, const char* right) noexcept
{
    const auto* a = reinterpret_cast<const unsigned char*>(left);
    const auto* b = reinterpret_cast<const unsigned char*>(right);
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return int(*a) - int(*b);
}
