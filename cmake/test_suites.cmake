# Run after a test program is built (cmake -P): writes OUTPUT, a ctest file with one test per
# test suite of PROGRAM, labelled LABEL, each running the suite's tests in one process.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${result}")
endif()
get_filename_component(program_name ${PROGRAM} NAME)
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot (then, for typed tests, a comment); its tests are
  # indented.
  if(line MATCHES "^([^ ]+)\\.( .*)?$")
    set(test "${program_name}/${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${test}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${CMAKE_MATCH_1}.*]=])\n"
      "set_tests_properties([=[${test}]=] PROPERTIES LABELS [=[${LABEL}]=])\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
