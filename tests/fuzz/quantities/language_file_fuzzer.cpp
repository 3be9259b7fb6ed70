#include "quantities/text_store.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CreateTextLists();
    LoadLanguageBytes(std::span<const std::uint8_t>(data, size));
    // Every list must be readable to its end whatever the bytes were.
    std::size_t total = 0;
    for (int list = 0; list < TextListCount; ++list) {
        for (int item = 0; item < TextCount(list); ++item) {
            total += TextItem(list, item).size();
        }
    }
    if (total > size) {
        __builtin_trap();
    }
    ClearTextLists();
    return 0;
}
