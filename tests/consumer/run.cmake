# Installs the build tree into a prefix of its own, builds the consumer against it, and runs it.
#   cmake -DBUILD=<build tree> -DSOURCE=<this directory> -DWORK=<scratch> -DCXX=<compiler>
#         -DGENERATOR=<generator> -P run.cmake
file(REMOVE_RECURSE ${WORK})

function(step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

step(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
step(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
     -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
step(${CMAKE_COMMAND} --build ${WORK}/build)
step(${WORK}/build/consumer)
message("${out}")
# CMake reads the program's line end as a plain line feed.
if(NOT out STREQUAL "Hello from the package ! 127.0.0.1\n")
  message(FATAL_ERROR "unexpected output: [${out}]")
endif()
# The program must stand on the installed libraries, not on the build tree's.
step(ldd ${WORK}/build/consumer)
string(FIND "${out}" "${BUILD}/csfml1/" built)
if(NOT built EQUAL -1)
  message(FATAL_ERROR "the consumer loads libraries of the build tree:\n${out}")
endif()
