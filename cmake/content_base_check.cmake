# The checks a content base must pass before it is built in. The course window finds a page's
# name after the first "bk2/" of an address and, after every resize, rewrites the address shown
# wherever it holds one of the size-variant texts; both look at the whole address, so a base
# holding any of those texts would turn every address under it into a wrong one.

# The texts the page dispatch and the resize rewrite look for anywhere in an address.
set(BK_ADDRESS_SEARCH_TEXTS
    mod obj rev bkprac bksumm bktech bktvid
    bka.bk bkb.bk bkc.bk bkd.bk bke.bk bkf.bk bkg.bk)

# Sets out_var to what is wrong with base, or to "" when it may be used.
function(bk_content_base_problem base out_var)
  set(suffix "/bk_cbt/bk2/")
  string(LENGTH "${base}" length)
  string(LENGTH "${suffix}" suffix_length)
  set(ends_right FALSE)
  if(length GREATER suffix_length)
    math(EXPR at "${length} - ${suffix_length}")
    string(SUBSTRING "${base}" ${at} -1 tail)
    if(tail STREQUAL suffix)
      set(ends_right TRUE)
    endif()
  endif()
  if(NOT ends_right)
    set(${out_var} "it must be a whole address ending in \"${suffix}\"" PARENT_SCOPE)
    return()
  endif()
  # The browser reports scheme and host in lower case: they are checked as it will show them.
  if(base MATCHES "^([^/]*//[^/]*)(.*)$")
    string(TOLOWER "${CMAKE_MATCH_1}" head)
    set(shown "${head}${CMAKE_MATCH_2}")
  else()
    set(shown "${base}")
  endif()
  string(FIND "${shown}" "bk2/" first)
  math(EXPR last_at "${length} - 4")
  if(NOT first EQUAL last_at)
    set(${out_var} "\"bk2/\" may stand only at its end, where page names begin" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE ";" ", " all_texts "${BK_ADDRESS_SEARCH_TEXTS}")
  foreach(text IN LISTS BK_ADDRESS_SEARCH_TEXTS)
    string(FIND "${shown}" "${text}" found)
    if(NOT found EQUAL -1)
      set(${out_var}
          "it holds \"${text}\", which the course window looks for in page addresses (its host and path must hold none of: ${all_texts})"
          PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()
