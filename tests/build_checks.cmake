# The installed package: a consumer project finds it with find_package(orvane), builds and runs.
add_test(NAME package_consumer
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/consumer
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/consumer -DCXX=${CMAKE_CXX_COMPILER}
          "-DGENERATOR=${CMAKE_GENERATOR}" -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/run.cmake)
# It and the drift test below read or drive the build tree itself, one at a time.
set_tests_properties(package_consumer PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_tree)

# csfml1 refuses a definition whose signature drifts from its header, and only that: the same
# definition as declared builds with the library's settings.
add_library(csfml1_drift_declared OBJECT drift/clock.cpp)
add_library(csfml1_drift_drifted OBJECT EXCLUDE_FROM_ALL drift/clock.cpp)
target_compile_definitions(csfml1_drift_drifted PRIVATE DRIFTED)
foreach(probe csfml1_drift_declared csfml1_drift_drifted)
  target_link_libraries(${probe} PRIVATE csfml1::headers)
  csfml1_settings(${probe})
endforeach()
add_test(NAME csfml1_drift COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target csfml1_drift_drifted)
set_tests_properties(csfml1_drift PROPERTIES RESOURCE_LOCK build_tree
  PASS_REGULAR_EXPRESSION "no previous (declaration|prototype) for [^\n]*sfClock_GetTime")
