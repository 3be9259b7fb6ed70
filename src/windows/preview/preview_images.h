#pragma once

#include "images/program_images.h"

#include <span>

// The six "repimg." images of the preview's buttons, in registration order.
std::span<const ProgramImage> PreviewImages();

// Registers them with the toolkit's image registry, and removes them again in the same order;
// the preview holds them only while it exists.
void RegisterPreviewImages();
void UnregisterPreviewImages();
