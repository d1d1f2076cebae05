# Runs the game headless and checks what a run leaves behind. Called as
#   cmake -DEXE=... -DCONTENT=... -DWORK=... -DMODE=... [-DSCRIPT=...] -P run_check.cmake
# MODE twice:   the script run twice gives byte-identical screenshots
# MODE png:     --frames 5 --screenshot writes a 1280 x 720 PNG
# MODE failing: a failed assertion exits non-zero naming the script's line
# MODE malformed: a script that does not parse is refused before the game runs
# MODE zh:     the script runs with Chinese chosen in the settings file
# MODE services: a plain start builds the global services and seeds the menu
# MODE transfer: the script runs with a documents folder of its own; the story file it
#               saves there holds the code it was sent as, and the zenity and kdialog
#               first on PATH are never run (headless means the in-game picker)
# MODE restart: SCRIPT, then SCRIPT2 on the same user folder (a second start)
# MODE full:    the script runs with all 64 story slots taken

function(run_game dir out_code out_text)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/user)
  execute_process(
    COMMAND ${EXE} --headless --seed 1 --content-dir ${CONTENT} --user-dir ${dir}/user ${ARGN}
    WORKING_DIRECTORY ${dir}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_png file width height)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no picture at ${file}")
  endif()
  file(READ ${file} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 16 size)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  set(want "${width}${height}")
  if(NOT size STREQUAL want)
    message(FATAL_ERROR "${file}: size bytes ${size}, expected ${want}")
  endif()
endfunction()

if(MODE STREQUAL "twice")
  foreach(run a b)
    run_game(${WORK}/${run} code text --script ${SCRIPT})
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "run ${run} exited with ${code}:\n${text}")
    endif()
  endforeach()
  foreach(shot landscape.png portrait.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${shot} ${WORK}/b/${shot}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${shot} differs between two runs of the same script")
    endif()
  endforeach()
  expect_png(${WORK}/a/landscape.png 00000500 000002d0)
  expect_png(${WORK}/a/portrait.png 000002d0 00000500)
elseif(MODE STREQUAL "png")
  run_game(${WORK} code text --frames 5 --screenshot out.png)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exited with ${code}:\n${text}")
  endif()
  expect_png(${WORK}/out.png 00000500 000002d0)
elseif(MODE STREQUAL "failing")
  run_game(${WORK} code text --script ${SCRIPT})
  if(code EQUAL 0)
    message(FATAL_ERROR "a failed assertion exited with 0")
  endif()
  if(NOT text MATCHES "failing\\.script:3: expected \"Old story\", saw \"✨ New story\"\n +assert_text TitleLayout/Center/Plate/Column/Actions/NewStory \"Old story\"\n")
    message(FATAL_ERROR "the failure does not name the line and what was seen:\n${text}")
  endif()
elseif(MODE STREQUAL "malformed")
  run_game(${WORK} code text --script ${SCRIPT} --screenshot never.png)
  if(code EQUAL 0)
    message(FATAL_ERROR "a script that does not parse exited with 0")
  endif()
  if(NOT text MATCHES "malformed\\.script:3: unknown command \"klick\"")
    message(FATAL_ERROR "the refusal does not name the line:\n${text}")
  endif()
  if(EXISTS ${WORK}/never.png)
    message(FATAL_ERROR "the game ran a script that does not parse")
  endif()
elseif(MODE STREQUAL "zh")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/user)
  file(WRITE ${WORK}/user/settings.cfg "[general]\nlanguage = \"zh\"\n")
  execute_process(
    COMMAND ${EXE} --headless --seed 1 --content-dir ${CONTENT} --user-dir ${WORK}/user --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exited with ${code}:\n${out}${err}")
  endif()
  expect_png(${WORK}/title_zh.png 00000500 000002d0)
  expect_png(${WORK}/title_zh_portrait.png 000002d0 00000500)
elseif(MODE STREQUAL "services")
  run_game(${WORK} code text --frames 3)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exited with ${code}:\n${text}")
  endif()
  if(NOT text MATCHES "\\[GameState\\] active_menu seeded with [1-9][0-9]* items: [a-z]")
    message(FATAL_ERROR "no seeded menu in the log of a fresh start:\n${text}")
  endif()
elseif(MODE STREQUAL "transfer")
  set(home ${WORK}/home)
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home}/Documents ${home}/.config)
  file(WRITE ${home}/.config/user-dirs.dirs "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n")
  set(ENV{HOME} ${home})
  set(ENV{XDG_CONFIG_HOME} ${home}/.config)
  set(ran ${WORK}/native-dialog-ran)
  file(REMOVE ${ran})
  foreach(tool zenity kdialog)
    file(WRITE ${WORK}/bin/${tool} "#!/bin/sh\ntouch '${ran}'\nexit 1\n")
    file(CHMOD ${WORK}/bin/${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
  set(ENV{PATH} "${WORK}/bin:$ENV{PATH}")
  run_game(${WORK}/run code text --script ${SCRIPT})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exited with ${code}:\n${text}")
  endif()
  if(EXISTS ${ran})
    message(FATAL_ERROR "a headless run opened a native file dialog")
  endif()
  set(story_file ${home}/Documents/bramblewick-day-6-summer.bwick)
  if(NOT EXISTS ${story_file})
    message(FATAL_ERROR "no story file in the documents folder")
  endif()
  file(READ ${story_file} saved)
  if(NOT saved STREQUAL "BWICK1:H4sIAAAAAAACA6tWSkmsVLJSMNNRUCpOTSzOzwNylIpLc3NTi5RqASQNacQeAAAA")
    message(FATAL_ERROR "the story file does not hold the code it was sent as:\n${saved}")
  endif()
  file(READ ${WORK}/run/user/save_0.json story)
  if(NOT story STREQUAL "{\"day\": 6, \"season\": \"summer\"}")
    message(FATAL_ERROR "the imported story is not the text the code carried:\n${story}")
  endif()
elseif(MODE STREQUAL "restart")
  run_game(${WORK} code text --script ${SCRIPT})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the first start exited with ${code}:\n${text}")
  endif()
  # No run_game: it would empty the user folder the second start must find.
  execute_process(
    COMMAND ${EXE} --headless --seed 1 --content-dir ${CONTENT} --user-dir ${WORK}/user --script ${SCRIPT2}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the second start exited with ${code}:\n${out}${err}")
  endif()
elseif(MODE STREQUAL "full")
  file(REMOVE_RECURSE ${WORK})
  foreach(slot RANGE 63)
    file(WRITE ${WORK}/user/save_${slot}.json "{\"day\": 2, \"season\": \"spring\"}")
  endforeach()
  execute_process(
    COMMAND ${EXE} --headless --seed 1 --content-dir ${CONTENT} --user-dir ${WORK}/user --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exited with ${code}:\n${out}${err}")
  endif()
  file(GLOB slots ${WORK}/user/save_*.json)
  list(LENGTH slots count)
  if(NOT count EQUAL 64)
    message(FATAL_ERROR "a full folder now holds ${count} stories")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
