# Included from tests/lang/CMakeLists.txt: the fit of every interface text in both languages.
vk_add_test(lang_text_fit_tests
  SOURCES texts_fit_test.cpp
  LIBS vk_quantities Qt6::Gui
  GUI)
add_dependencies(lang_text_fit_tests vk_language_files)
