#include "images/program_images.h"

#include "pixel_grid.h"

std::span<const std::uint8_t> ProgramImageBmp(std::string_view name) {
    for (const auto& image : ProgramImages()) {
        if (SameNameIgnoringCase(image.name, name)) {
            return image.bmp;
        }
    }
    return {};
}
