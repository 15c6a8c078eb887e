# Installs the build tree into a fresh prefix, then configures and builds the
# consumer project against that prefix alone, runs its checks and runs its host
# headless to the end of the dialog.
#   cmake -DBUILD_DIR=... -DCONSUMER_SOURCE=... -DWORK_DIR=... -DCXX_COMPILER=... -DSANITIZE=ON|OFF -P RunConsumer.cmake
foreach(var BUILD_DIR CONSUMER_SOURCE WORK_DIR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${result}): ${command}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
  set(last_error "${err}" PARENT_SCOPE)
endfunction()

# expect(WHAT TEXT HAS|LACKS PIECE...): fails naming WHAT unless TEXT has (lacks) each piece.
function(expect what text mode)
  foreach(piece IN LISTS ARGN)
    string(FIND "${text}" "${piece}" at)
    if(mode STREQUAL "HAS" AND at EQUAL -1)
      message(FATAL_ERROR "${what} lacks '${piece}':\n${text}")
    elseif(mode STREQUAL "LACKS" AND NOT at EQUAL -1)
      message(FATAL_ERROR "${what} has '${piece}':\n${text}")
    endif()
  endforeach()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/build)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# Hosts that load translations themselves find them installed.
if(NOT EXISTS ${prefix}/share/PresetUI/translations/presetui_de.qm)
  message(FATAL_ERROR "cmake --install put no presetui_de.qm under ${prefix}/share/PresetUI/translations")
endif()
run(${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${consumer_build} -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCONSUMER_SANITIZE=${SANITIZE}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run(${CMAKE_COMMAND} --build ${consumer_build})

# Neither program sets glog up: the library must not make glog complain.
set(glog_complaint "Logging before InitGoogleLogging")
run(${consumer_build}/checks)
message(STATUS "checks printed: ${last_output}")
expect("the checks' standard error" "${last_error}" HAS
       "the texts can be translated only once the application exists")
expect("the checks' standard error" "${last_error}" LACKS "${glog_complaint}")

# The host on an empty folder, headless; Return accepts the first built-in preset.
run(${BUILD_DIR}/host/preset-host --list)
string(REGEX MATCH "^[^\t\n]+" FIRST_PRESET_ID "${last_output}")
file(MAKE_DIRECTORY ${home}/runtime)
file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# The suite's platform where it names one (the sanitizer pass picks one that frees its screens).
set(platform offscreen)
if(DEFINED ENV{QT_QPA_PLATFORM} AND NOT "$ENV{QT_QPA_PLATFORM}" STREQUAL "")
  set(platform "$ENV{QT_QPA_PLATFORM}")
endif()
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=${platform} XDG_RUNTIME_DIR=${home}/runtime
    ${consumer_build}/host-accepting ${home})
message(STATUS "the host printed: ${last_output}")
expect("what the host printed" "${last_output}" HAS
       "\"kind\": \"orvex.preset\"" "\"id\": \"${FIRST_PRESET_ID}\"" "\"tags\": " "\"data\": ")
# The per-load lines are information lines: for a glog the host has set up.
expect("the host's standard error" "${last_error}" LACKS "${glog_complaint}" "Loading preset")
if(NOT EXISTS ${home}/presets OR NOT IS_DIRECTORY ${home}/presets)
  message(FATAL_ERROR "the host made no preset folder at ${home}/presets")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
