#include "images/program_images.h"
#include "base/errors.h"
#include "toolkit/images.h"

#include <string>

void RegisterStockImages() {
    for (const auto& image : ProgramImages()) {
        // The bytes are ours and checked by the tests, so a refusal is a build fault, not a user's.
        if (!RegisterImage(std::string(image.name), image.bmp)) {
            throw VkError("image " + std::string(image.name) + " was refused by the registry");
        }
    }
}
