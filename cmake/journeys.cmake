# Makes a test of every tests/journeys/**/NAME.play, and one test of NAME.1.play, NAME.2.play and so on.
set(journey_folder ${CMAKE_SOURCE_DIR}/tests/journeys)
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${journey_folder} ${journey_folder}/*.play)
list(SORT scripts COMPARE NATURAL)

set(journeys)
foreach(script IN LISTS scripts)
  string(REGEX REPLACE "(\\.[0-9]+)?\\.play$" "" journey ${script})
  list(APPEND journeys ${journey})
  list(APPEND scripts_of_${journey} ${journey_folder}/${script})
endforeach()
list(REMOVE_DUPLICATES journeys)

foreach(journey IN LISTS journeys)
  add_test(NAME journey/${journey}
           COMMAND ${CMAKE_SOURCE_DIR}/tools/playtest/journey $<TARGET_FILE:playtest> ${scripts_of_${journey}})
endforeach()
