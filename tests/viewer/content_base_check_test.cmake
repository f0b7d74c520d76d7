# The build's check of the content base, on a table of bases: each either passes ("") or is
# refused with a message naming what is wrong. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/content_base_check.cmake)

# base | a piece of the expected problem ("" when the base must pass)
set(cases
    "http://127.0.0.1:8642/bk_cbt/bk2/|"
    "https://course.example.net/bk_cbt/bk2/|"
    "https://course.example.net:8443/bk_cbt/bk2/|"
    "http://127.0.0.1:8642/bk_cbt/bk2|ending in"
    "http://127.0.0.1:8642/bk_cbt/|ending in"
    "http://127.0.0.1:8642/bk_cbt/bk2/extra/|ending in"
    "/bk_cbt/bk2/|ending in"
    "|ending in"
    "https://models.example.net/bk_cbt/bk2/|holds \"mod\""
    "https://MODELS.example.net/bk_cbt/bk2/|holds \"mod\""
    "https://objects.example.net/bk_cbt/bk2/|holds \"obj\""
    "https://course.example.net/review/bk_cbt/bk2/|holds \"rev\""
    "https://course.example.net/bkprac/bk_cbt/bk2/|holds \"bkprac\""
    "https://course.example.net/bksumm/bk_cbt/bk2/|holds \"bksumm\""
    "https://course.example.net/bktech/bk_cbt/bk2/|holds \"bktech\""
    "https://course.example.net/bktvid/bk_cbt/bk2/|holds \"bktvid\""
    "https://course.example.net/bka.bk/bk_cbt/bk2/|holds \"bka.bk\""
    "https://course.example.net/x/bkg.bk/bk_cbt/bk2/|holds \"bkg.bk\""
    "https://bk2/bk_cbt/bk2/|only at its end"
    "https://course.example.net/bk2/bk_cbt/bk2/|only at its end")

set(failures "")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} base)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  bk_content_base_problem("${base}" problem)
  if(expected STREQUAL "")
    if(NOT problem STREQUAL "")
      string(APPEND failures "\n  \"${base}\" refused: ${problem}")
    endif()
  else()
    string(FIND "${problem}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n  \"${base}\": expected a problem with '${expected}', got '${problem}'")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "content base check:${failures}")
endif()
