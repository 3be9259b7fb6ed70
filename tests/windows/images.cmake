vk_add_test(images_tests GUI
  SOURCES images_test.cpp pixel_grid_test.cpp
  LIBS vk_images vk_pixel_grid)
add_dependencies(images_tests vk_logo)
target_compile_definitions(images_tests PRIVATE VK_LOGO_PATH="${VK_BIN_DIR}/Velkoran_Logo.bmp")
