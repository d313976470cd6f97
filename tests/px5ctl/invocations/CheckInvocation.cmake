# Runs one px5ctl invocation and checks what it did:
#   cmake -DSTATUS=<n> [-DOUT=<regex>] [-DERR=<regex>] [-DINPUT=<file>]
#         [-DJSON_KEY=<key> -DJSON_VALUE=<regex>] -DWORKDIR=<folder>
#         -P CheckInvocation.cmake -- [emulator...] <px5ctl> <arguments...>
# Everything after "--" is the command line (a cross build puts its emulator
# first). The call runs in WORKDIR with INPUT, if given, as standard input.
#  - The exit status must be STATUS.
#  - Standard output must match OUT and standard error ERR (regular
#    expressions searched in the whole text; carriage returns are dropped
#    first, so Windows line ends read as Linux ones).
#  - Standard output never holds an error: no line starts with "px5ctl: ".
#  - JSON_KEY: every line of standard output is a JSON object, and the first
#    has the key JSON_KEY with a value matching JSON_VALUE (other keys may come
#    and go).
cmake_minimum_required(VERSION 3.25)

set(command "")
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(n RANGE ${last})
    if(take)
        list(APPEND command "${CMAKE_ARGV${n}}")
    elseif(CMAKE_ARGV${n} STREQUAL "--")
        set(take ON)
    endif()
endforeach()
if(NOT command OR NOT DEFINED STATUS OR NOT DEFINED WORKDIR)
    message(FATAL_ERROR "usage: cmake -DSTATUS=<n> -DWORKDIR=<folder> [...] "
                        "-P CheckInvocation.cmake -- <command...>")
endif()

set(input "")
if(DEFINED INPUT)
    set(input INPUT_FILE "${INPUT}")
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

if(problems)
    list(JOIN problems "\n  " problems)
    list(JOIN command " " shown)
    # Printed as it is (an error message would be reflowed), then failed.
    message("${shown}\n  ${problems}\n--- standard output:\n${out}--- standard error:\n${err}---")
    message(FATAL_ERROR "the invocation failed its checks")
endif()
