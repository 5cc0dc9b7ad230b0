# The release notes, NEWS, are written in the Debian changelog format: the Debian package carries
# them as its changelog, the RPM as its %changelog in RPM's format (written here, to
# TORVELIN_RPM_CHANGELOG), and the newest entry dates the release for the metainfo and the manual
# page (TORVELIN_RELEASE_DATE, YYYY-MM-DD) and, in seconds since 1970, builds without the
# repository (TORVELIN_RELEASE_TIME). The newest entry must be this version.
set(TORVELIN_RELEASE_NOTES ${PROJECT_SOURCE_DIR}/NEWS)
set(TORVELIN_RPM_CHANGELOG ${PROJECT_BINARY_DIR}/rpm-changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TORVELIN_RELEASE_NOTES})

file(READ ${TORVELIN_RELEASE_NOTES} notes)
# CMake would take semicolons and brackets for list syntax.
string(REPLACE ";" "<semicolon>" notes "${notes}")
string(REPLACE "[" "<left-bracket>" notes "${notes}")
string(REPLACE "]" "<right-bracket>" notes "${notes}")
# An entry: "torvelin (VERSION) DISTRIBUTION; urgency=...", a blank line, its lines indented by
# two blanks, a blank line, " -- NAME <ADDRESS>  Tue, 22 Dec 2026 12:00:00 +0000".
set(entry_pattern
    "${PROJECT_NAME} \\(([^)]+)\\)[^\n]*\n\n((  [^\n]*\n|\n)*) -- ([^\n]+)  ([^\n]+)\n")
string(REGEX MATCHALL "${entry_pattern}" entries "${notes}")
if(NOT entries)
    message(FATAL_ERROR "NEWS: no entry in the Debian changelog format")
endif()

set(rpm_changelog "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(entry IN LISTS entries)
    string(REGEX MATCH "${entry_pattern}" entry "${entry}")
    set(version ${CMAKE_MATCH_1})
    set(changes ${CMAKE_MATCH_2})
    set(author ${CMAKE_MATCH_4})
    set(date ${CMAKE_MATCH_5})
    if(NOT date MATCHES "^([A-Z][a-z][a-z]), ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "NEWS: ${version}: not a date: ${date}")
    endif()
    set(weekday ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    if(NOT DEFINED TORVELIN_RELEASE_DATE)
        if(NOT version STREQUAL PROJECT_VERSION)
            message(FATAL_ERROR "NEWS: the newest entry is ${version}, the project is ${PROJECT_VERSION}")
        endif()
        list(FIND months ${month_name} month)
        if(month EQUAL -1)
            message(FATAL_ERROR "NEWS: ${version}: no month is called ${month_name}")
        endif()
        math(EXPR month "${month} + 1")
        math(EXPR day "${day}") # "08", as date -R writes it, is padded below once only
        foreach(part day month)
            if(${part} LESS 10)
                string(PREPEND ${part} 0)
            endif()
        endforeach()
        set(TORVELIN_RELEASE_DATE ${year}-${month}-${day})
        # The same moment in seconds since 1970 (UTC), for builds without the repository
        # (cmake/SourceDate.cmake): days from the civil date, as Howard Hinnant's days_from_civil.
        if(NOT date MATCHES " ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
            message(FATAL_ERROR "NEWS: ${version}: no time and offset in ${date}")
        endif()
        math(EXPR offset "${CMAKE_MATCH_4}(${CMAKE_MATCH_5} * 3600 + ${CMAKE_MATCH_6} * 60)")
        math(EXPR seconds "${CMAKE_MATCH_1} * 3600 + ${CMAKE_MATCH_2} * 60 + ${CMAKE_MATCH_3}")
        set(civil_year ${year})
        if(month LESS_EQUAL 2)
            math(EXPR civil_year "${year} - 1")
        endif()
        math(EXPR era "${civil_year} / 400")
        math(EXPR year_of_era "${civil_year} - ${era} * 400")
        math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
        math(EXPR day_of_era
             "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
        math(EXPR TORVELIN_RELEASE_TIME
             "(${era} * 146097 + ${day_of_era} - 719468) * 86400 + ${seconds} - ${offset}")
    endif()
    # RPM: "* Tue Dec 22 2026 NAME <ADDRESS> - VERSION-RELEASE", then "- " for each "* ".
    string(REGEX REPLACE "(^|\n)  \\* " "\\1- " changes "${changes}")
    string(REGEX REPLACE "(^|\n)    " "\\1  " changes "${changes}")
    string(STRIP "${changes}" changes)
    string(APPEND rpm_changelog
           "* ${weekday} ${month_name} ${day} ${year} ${author} - ${version}-1\n${changes}\n\n")
endforeach()
string(REPLACE "<semicolon>" ";" rpm_changelog "${rpm_changelog}")
string(REPLACE "<left-bracket>" "[" rpm_changelog "${rpm_changelog}")
string(REPLACE "<right-bracket>" "]" rpm_changelog "${rpm_changelog}")
string(STRIP "${rpm_changelog}" rpm_changelog)
file(WRITE ${TORVELIN_RPM_CHANGELOG} "${rpm_changelog}\n")

foreach(variable notes entry_pattern entries rpm_changelog months entry version changes author
        date weekday day month_name month year part offset seconds civil_year era year_of_era
        day_of_year day_of_era)
    unset(${variable})
endforeach()
