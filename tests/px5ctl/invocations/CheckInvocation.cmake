# Runs one px5ctl invocation and checks what it did:
#   cmake -DSTATUS=<n> [-DOUT=<regex>] [-DERR=<regex>] [-DINPUT=<file>]
#         [-DJSON_KEY=<key> -DJSON_VALUE=<regex>] [-DKEEP=<file>]
#         -DWORKDIR=<folder> -DSEED=<folder>
#         -P CheckInvocation.cmake -- [launcher...] <px5ctl> <arguments...>
# Everything after "--" is the command line (a cross build puts its emulator
# first). WORKDIR is made anew as a copy of SEED; the call runs there with
# INPUT (a file of WORKDIR), if given, as standard input.
#  - The exit status must be STATUS.
#  - Standard output must match OUT and standard error ERR (regular
#    expressions searched in the whole text; carriage returns are dropped
#    first, so Windows line ends read as Linux ones).
#  - Standard output never holds an error: no line starts with "px5ctl: ".
#  - JSON_KEY: every line of standard output is a JSON object, and the first
#    has the key JSON_KEY with a value matching JSON_VALUE (other keys may come
#    and go).
#  - KEEP: that file of WORKDIR holds what it held before the call, byte for byte.
#  - No temporary file (*.tmp, hidden ones too) is left in WORKDIR.
cmake_minimum_required(VERSION 3.25)

set(command "")
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(n RANGE ${last})
    if(take)
        # An argument ";" (or holding one) stays one argument.
        string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${n}}")
        list(APPEND command "${argument}")
    elseif(CMAKE_ARGV${n} STREQUAL "--")
        set(take ON)
    endif()
endforeach()
if(NOT command OR NOT DEFINED STATUS OR NOT DEFINED WORKDIR OR NOT DEFINED SEED)
    message(FATAL_ERROR "usage: cmake -DSTATUS=<n> -DWORKDIR=<folder> -DSEED=<folder> [...] "
                        "-P CheckInvocation.cmake -- <command...>")
endif()

file(REMOVE_RECURSE "${WORKDIR}")
file(COPY "${SEED}/" DESTINATION "${WORKDIR}")
set(input "")
if(DEFINED INPUT)
    set(input INPUT_FILE "${WORKDIR}/${INPUT}")
endif()
execute_process(
    COMMAND ${command}
    WORKING_DIRECTORY "${WORKDIR}" ${input}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")

set(problems "")
if(NOT status STREQUAL STATUS)
    list(APPEND problems "exit status ${status}, expected ${STATUS}")
endif()
foreach(stream IN ITEMS OUT ERR)
    string(TOLOWER "${stream}" text)
    if(DEFINED ${stream} AND NOT "${${text}}" MATCHES "${${stream}}")
        list(APPEND problems "standard ${text}put does not match '${${stream}}'")
    endif()
endforeach()
if("\n${out}" MATCHES "\npx5ctl: ")
    list(APPEND problems "standard output holds an error line")
endif()
if(DEFINED JSON_KEY)
    # Line by line (a CMake list would split a document at its semicolons).
    set(rest "${out}")
    set(first "")
    while(NOT rest STREQUAL "")
        string(FIND "${rest}" "\n" end)
        if(end EQUAL -1)
            set(document "${rest}")
            set(rest "")
        else()
            string(SUBSTRING "${rest}" 0 ${end} document)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
        string(JSON type ERROR_VARIABLE error TYPE "${document}")
        if(error OR NOT type STREQUAL "OBJECT")
            list(APPEND problems "standard output's line is no JSON object: ${document}")
        elseif(first STREQUAL "")
            set(first "${document}")
        endif()
    endwhile()
    string(JSON value ERROR_VARIABLE error GET "${first}" "${JSON_KEY}")
    if(first STREQUAL "" OR error)
        list(APPEND problems "the first JSON answer has no key \"${JSON_KEY}\"")
    elseif(NOT value MATCHES "${JSON_VALUE}")
        list(APPEND problems "the JSON answer's \"${JSON_KEY}\" is '${value}', not '${JSON_VALUE}'")
    endif()
endif()

if(DEFINED KEEP)
    file(SHA256 "${SEED}/${KEEP}" before)
    if(NOT EXISTS "${WORKDIR}/${KEEP}")
        list(APPEND problems "${KEEP} is gone")
    else()
        file(SHA256 "${WORKDIR}/${KEEP}" after)
        if(NOT after STREQUAL before)
            list(APPEND problems "${KEEP} does not hold what it held before the call")
        endif()
    endif()
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE "${WORKDIR}" "${WORKDIR}/*.tmp")
if(left)
    list(APPEND problems "temporary files left behind: ${left}")
endif()

if(problems)
    list(JOIN problems "\n  " problems)
    list(JOIN command " " shown)
    # Printed as it is (an error message would be reflowed), then failed.
    message("${shown}\n  ${problems}\n--- standard output:\n${out}--- standard error:\n${err}---")
    message(FATAL_ERROR "the invocation failed its checks")
endif()
