# Translations of the UI library: translations/presetui_<language>.ts, compiled
# to .qm by lrelease, embedded as the resource folder :/presetui/translations
# (where SetLanguage looks) and installed for hosts that load them themselves.
#
# The .ts files are refreshed from the sources by the target
# update_translations (./dev translations), never by an ordinary build.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

set(PRESETUI_TRANSLATIONS_BINARY_DIR ${PROJECT_BINARY_DIR}/translations)
file(GLOB PRESETUI_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/presetui_*.ts)
set_source_files_properties(${PRESETUI_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PRESETUI_TRANSLATIONS_BINARY_DIR})
qt5_add_translation(PRESETUI_QM_FILES ${PRESETUI_TS_FILES} OPTIONS -silent)

set(qrc_entries "")
foreach(qm IN LISTS PRESETUI_QM_FILES)
  get_filename_component(qm_name ${qm} NAME)
  string(APPEND qrc_entries "    <file alias=\"${qm_name}\">${qm}</file>\n")
endforeach()
set(PRESETUI_TRANSLATIONS_QRC ${PRESETUI_TRANSLATIONS_BINARY_DIR}/presetui_translations.qrc)
file(CONFIGURE OUTPUT ${PRESETUI_TRANSLATIONS_QRC} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/presetui/translations\">
${qrc_entries}  </qresource>
</RCC>
" @ONLY)
qt5_add_resources(PRESETUI_TRANSLATIONS_RCC ${PRESETUI_TRANSLATIONS_QRC})
target_sources(PresetUI PRIVATE ${PRESETUI_TRANSLATIONS_RCC})

install(FILES ${PRESETUI_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/PresetUI/translations)

# What lupdate reads: every folder of the library's sources and forms, with the
# include paths it needs to resolve a class to its namespace (tr() in
# Orvex::Gui::X has the context "Orvex::Gui::X" at run time). One list for the
# update target and for the test that the .ts files are up to date.
set(PRESETUI_LUPDATE_LIST ${PRESETUI_TRANSLATIONS_BINARY_DIR}/presetui_sources.lst)
set(lupdate_lines
  "-I${PROJECT_SOURCE_DIR}" "-I${PROJECT_SOURCE_DIR}/include" "-I${PROJECT_SOURCE_DIR}/interfaces")
foreach(dir IN LISTS PRESETUI_SOURCE_DIRS ITEMS include forms)
  list(APPEND lupdate_lines "${PROJECT_SOURCE_DIR}/${dir}")
endforeach()
list(JOIN lupdate_lines "\n" lupdate_text)
file(CONFIGURE OUTPUT ${PRESETUI_LUPDATE_LIST} CONTENT "${lupdate_text}\n" @ONLY)
get_target_property(PRESETUI_LUPDATE_EXECUTABLE Qt5::lupdate IMPORTED_LOCATION)
# Locations are left out so that moving code does not change the files.
set(PRESETUI_LUPDATE_OPTIONS -silent -no-obsolete -locations none)
# The same command line, one argument a line, for the test that runs it on a copy.
list(JOIN PRESETUI_LUPDATE_OPTIONS "\n" lupdate_options_text)
file(CONFIGURE OUTPUT ${PRESETUI_TRANSLATIONS_BINARY_DIR}/presetui_lupdate_command.txt
  CONTENT "${PRESETUI_LUPDATE_EXECUTABLE}\n${lupdate_options_text}\n@${PRESETUI_LUPDATE_LIST}\n" @ONLY)
# lupdate rewrites a file even when nothing changed, and a new date on a .ts
# relinks the library: it works on a copy, which replaces the file only when
# it differs.
set(update_commands)
file(MAKE_DIRECTORY ${PRESETUI_TRANSLATIONS_BINARY_DIR}/update)
foreach(ts IN LISTS PRESETUI_TS_FILES)
  get_filename_component(ts_name ${ts} NAME)
  set(work_copy ${PRESETUI_TRANSLATIONS_BINARY_DIR}/update/${ts_name})
  list(APPEND update_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${work_copy}
    COMMAND ${PRESETUI_LUPDATE_EXECUTABLE} ${PRESETUI_LUPDATE_OPTIONS} @${PRESETUI_LUPDATE_LIST} -ts ${work_copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${work_copy} ${ts})
endforeach()
add_custom_target(update_translations
  ${update_commands}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing translations/*.ts from the sources"
  VERBATIM)
