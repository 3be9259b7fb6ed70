# cmake -DVK_SOURCE_DIR=... -P core_includes.cmake
# Fails naming each include in the core (src/base, src/quantities, src/results outside its ui/
# windows, src/report outside its qt_ files) that names Qt, the toolkit, a window or a Qt file of
# the report: the core-only build proves that Qt headers are not needed, this that no layer
# above is reached.
set(core_files)
foreach(dir base quantities results report)
  file(GLOB_RECURSE found ${VK_SOURCE_DIR}/src/${dir}/*.h ${VK_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND core_files ${found})
endforeach()
list(FILTER core_files EXCLUDE REGEX "/qt_[^/]*$")
list(FILTER core_files EXCLUDE REGEX "/src/results/ui/")
set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([Qq][Tt]|Q[A-Z]|toolkit/|windows/|images/|[a-z/]*qt_)")
set(found_any FALSE)
# The print preview is a window of the report, as the result sheet and the manager are of the
# results.
list(FILTER core_files EXCLUDE REGEX "/src/report/preview/")
foreach(path ${core_files})
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "${pattern}")
      file(RELATIVE_PATH shown ${VK_SOURCE_DIR} ${path})
      message(SEND_ERROR "${shown}: ${line}")
      set(found_any TRUE)
    endif()
  endforeach()
endforeach()
list(LENGTH core_files count)
if(count LESS 10)
  message(FATAL_ERROR "only ${count} core files found under ${VK_SOURCE_DIR}/src")
endif()
if(found_any)
  message(FATAL_ERROR "the core includes what lies above it")
endif()
