# Fails when code under src/ reads the system's time of day other than through kwl::Clock, so that
# a test that fixes the clock fixes it for every screen, store and device of the process.
#   cmake -DSOURCE_DIR=<repository>/src -P CheckClockReads.cmake
# Durations (QElapsedTimer, steady_clock) are not the time of day and are not matched. Comments
# after // are not read.

# Reads of the system clock: Qt's, the C library's and the standard library's wall clock.
set(_reads
    "QDateTime::currentDateTime"
    "QDateTime::currentMSecsSinceEpoch"
    "QDateTime::currentSecsSinceEpoch"
    "QDate::currentDate"
    "QTime::currentTime"
    "system_clock"
    "std::time\\("
    "[^A-Za-z0-9_.>:]time\\((nullptr|NULL|0)\\)"
    "gettimeofday"
    "CLOCK_REALTIME")
string(JOIN "|" _pattern ${_reads})

# File (relative to src/) and the number of direct reads it may keep, with the reason:
# - the clock itself reads the system clock when no test has fixed it;
# - a log line is stamped with the wall time at which it is written, also under a fixed clock, so
#   that the log of a test stays in the order and at the times the lines were really written.
set(_allowed
    "platform/services/src/Clock.cpp=1"
    "platform/services/src/DPrintLog.cpp=1")

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR must name the src folder (given: '${SOURCE_DIR}')")
endif()

file(GLOB_RECURSE _files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(LENGTH _files _fileCount)
if(_fileCount EQUAL 0)
    message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()

set(_faults "")
foreach(_file IN LISTS _files)
    file(READ "${SOURCE_DIR}/${_file}" _code)
    # A leading newline lets the time(...) pattern match at the start of the file.
    string(REGEX REPLACE "//[^\n]*" "" _code "\n${_code}")
    string(REGEX MATCHALL "${_pattern}" _reads "${_code}")
    list(LENGTH _reads _count)
    set(_allowance 0)
    foreach(_entry IN LISTS _allowed)
        if(_entry MATCHES "^${_file}=([0-9]+)$")
            set(_allowance ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(_count GREATER _allowance)
        string(JOIN ", " _shown ${_reads})
        list(APPEND _faults "src/${_file}: ${_count} (${_shown}), allowed ${_allowance}")
    endif()
endforeach()

if(_faults)
    string(JOIN "\n  " _report ${_faults})
    message(FATAL_ERROR "Direct reads of the system clock; read kwl::Clock instead:\n  ${_report}")
endif()
message(STATUS "${_fileCount} sources read the time of day through kwl::Clock only")
