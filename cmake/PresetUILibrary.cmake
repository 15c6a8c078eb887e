# The preset UI library. It links the platform only through interfaces/.
set(PRESETUI_SOURCE_DIRS framework codecs filters formats effects factories dialog)
set(PRESETUI_SOURCES)
foreach(dir IN LISTS PRESETUI_SOURCE_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND PRESETUI_SOURCES ${dir_sources})
endforeach()
file(GLOB PRESETUI_FORMS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/forms/*.ui)
file(GLOB PRESETUI_RESOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.qrc)
file(GLOB PRESETUI_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.h)

add_library(PresetUI SHARED
  ${PRESETUI_SOURCES} ${PRESETUI_FORMS} ${PRESETUI_RESOURCES} ${PRESETUI_PUBLIC_HEADERS})
add_library(PresetUI::PresetUI ALIAS PresetUI)
# With Ninja, AUTOUIC regenerates ui_X.h only after Ninja has checked the
# sources that include it, so a form edit took two builds to take effect.
# Each source that includes a form's header depends on the form itself.
foreach(source IN LISTS PRESETUI_SOURCES)
  file(STRINGS ${source} form_includes REGEX "^#include [\"<]ui_[A-Za-z0-9_]+\\.h[\">]")
  set(source_forms)
  foreach(line IN LISTS form_includes)
    string(REGEX REPLACE "^#include [\"<]ui_([A-Za-z0-9_]+)\\.h[\">].*" "\\1" form ${line})
    if(EXISTS ${PROJECT_SOURCE_DIR}/forms/${form}.ui)
      list(APPEND source_forms ${PROJECT_SOURCE_DIR}/forms/${form}.ui)
    endif()
  endforeach()
  if(source_forms)
    set_property(SOURCE ${source} APPEND PROPERTY OBJECT_DEPENDS ${source_forms})
  endif()
endforeach()
generate_export_header(PresetUI
  BASE_NAME PRESETUI
  EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/exports/presetui_export.h)
set_target_properties(PresetUI PROPERTIES
  AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/forms
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  EXPORT_NAME PresetUI)
target_include_directories(PresetUI
  PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/exports>
    $<INSTALL_INTERFACE:${PRESETUI_INSTALL_INCLUDEDIR}>
  PRIVATE
    ${PROJECT_SOURCE_DIR})
target_link_libraries(PresetUI PUBLIC OrvexPlatform Qt5::Widgets Boost::headers glog::glog)
# The library logs only into a glog the host has set up (the header says why).
target_compile_options(PresetUI PRIVATE -include ${PROJECT_SOURCE_DIR}/framework/LibraryLog_p.h)
include(${PROJECT_SOURCE_DIR}/cmake/Translations.cmake)

install(TARGETS PresetUI EXPORT PresetUITargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PRESETUI_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/exports/presetui_export.h
  DESTINATION ${PRESETUI_INSTALL_INCLUDEDIR})
# The exported settings widgets derive from these framework bases, so their
# public headers include them: install them beside the public headers.
install(FILES
    ${PROJECT_SOURCE_DIR}/framework/SettingsWidgetBase.h
    ${PROJECT_SOURCE_DIR}/framework/SettingsWidgetImpl.h
    ${PROJECT_SOURCE_DIR}/framework/ControlAlignmentImpl.h
  DESTINATION ${PRESETUI_INSTALL_INCLUDEDIR}/framework)
# Written into every preset file the library exports.
target_compile_definitions(PresetUI PRIVATE PRESETUI_VERSION_TEXT="${PROJECT_VERSION}")
