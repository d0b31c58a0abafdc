# SPDX-License-Identifier: MIT
# Compiles a target's objects again, so that what the compiler says of them is printed on every
# run. Run as:
#   cmake -DBUILD=<build folder> -DTARGET=<target> "-DOBJECTS=<objects joined by |>" -P <this file>
string(REPLACE "|" ";" objects "${OBJECTS}")
file(REMOVE ${objects})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET})
