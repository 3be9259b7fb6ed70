#include "windows/preview/preview_images.h"

#include "toolkit/images.h"

void RegisterPreviewImages() {
    for (const ProgramImage& image : PreviewImages()) {
        RegisterImage(std::string(image.name), image.bmp);
    }
}

void UnregisterPreviewImages() {
    for (const ProgramImage& image : PreviewImages()) {
        RemoveImage(image.name);
    }
}
