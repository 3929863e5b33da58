# dudaruv-cli as its user meets it: each case runs the program with an
# environment and arguments and checks its exit status and what it printed.
# Registered with CTest as dudaruv_cli_run_test:
#
#   cmake -DCLI=path/to/dudaruv-cli -P dudaruv_cli_run_test.cmake
#
# Statuses: 0 done, 1 the call failed, 2 the command line was refused. Only
# the embedded fake server and a closed loopback port are ever addressed.
cmake_minimum_required(VERSION 3.25)

set(fixture_credentials --unset=QUOBA_APP_KEY --unset=QUOBA_ACCESS_TOKEN)

# check(STATUS status OUTPUT text [ABSENT text] ENV env... ARGS args...)
function(check)
  cmake_parse_arguments(C "" "STATUS;OUTPUT;ABSENT" "ENV;ARGS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${C_ENV} ${CLI} ${C_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  string(FIND "${out}" "${C_OUTPUT}" at)
  set(absent_at -1)
  if(DEFINED C_ABSENT)
    string(FIND "${out}" "${C_ABSENT}" absent_at)
  endif()
  if(NOT status STREQUAL C_STATUS OR at EQUAL -1 OR NOT absent_at EQUAL -1)
    list(JOIN C_ARGS " " line)
    message(FATAL_ERROR "dudaruv-cli ${line}: wanted status ${C_STATUS} and \"${C_OUTPUT}\" "
                        "(without \"${C_ABSENT}\"), got status ${status}:\n${out}")
  endif()
endfunction()

# Help, in each of its forms, lists the options with their ranges.
check(STATUS 0 OUTPUT "  --limit N" ENV ${fixture_credentials} ARGS help chats)
check(STATUS 0 OUTPUT "entries on the page, 1 to 10000" ENV ${fixture_credentials}
      ARGS chats --help)
check(STATUS 0 OUTPUT "dudaruv-cli help COMMAND" ENV ${fixture_credentials} ARGS --help)

# Calls against the embedded server, with both forms of option values.
check(STATUS 0 OUTPUT "\"totalCount\": 4" ENV ${fixture_credentials}
      ARGS chats --limit=2 --offset 1)
check(STATUS 0 OUTPUT "\"bypassAgeLimit\": true" ENV ${fixture_credentials}
      ARGS age-auth --age-limit 19)

# Numbers out of range are refused before anything is sent, apart from text
# that is no number.
check(STATUS 2 OUTPUT "--offset: -1 is out of range (0 or more)" ENV ${fixture_credentials}
      ARGS friends --offset=-1)
check(STATUS 2 OUTPUT "--limit: \"lots\" is not an integer" ENV ${fixture_credentials}
      ARGS friends --limit lots)
check(STATUS 2 OUTPUT "--receiver-ids (chat_id): 0 is out of range (1 or more)"
      ENV ${fixture_credentials}
      ARGS send-default --text hi --link https://a.example --receiver-ids 501,0
           --receiver-id-type chat_id)

# Filters on the chat list, and the scope upgrade with and without a
# guardian's token from the environment.
check(STATUS 0 OUTPUT "\"totalCount\": 2" ENV ${fixture_credentials}
      ARGS chats --filter direct,open)
check(STATUS 0 OUTPUT "\"agreed\": true" ENV ${fixture_credentials} --unset=QUOBA_GUARDIAN_TOKEN
      ARGS upgrade-scopes friends,pelto_chats)
check(STATUS 1 OUTPUT "ApiFailed(status 403" ENV ${fixture_credentials}
      QUOBA_GUARDIAN_TOKEN=not-the-guardian-token ARGS upgrade-scopes friends)

# What the tool can judge itself is refused before anything is sent, by the
# name of the option that holds it; bytes that are not text never reach the
# terminal.
string(ASCII 255 not_utf8)
check(STATUS 2 OUTPUT "--filter: \"group\" is not one of direct, multi, regular, open"
      ENV ${fixture_credentials} ARGS chats --filter direct,group)
check(STATUS 2 OUTPUT "--template-json: expected a JSON object" ENV ${fixture_credentials}
      ARGS share-default --target-app-key k --template-json "{bad")
check(STATUS 2 OUTPUT "--text: the value is not valid UTF-8 text" ENV ${fixture_credentials}
      ARGS send-default --text "hi${not_utf8}" --link https://a.example --receiver-ids fx-uuid-1)
check(STATUS 2 OUTPUT "--template-args: the value is not valid UTF-8 text"
      ENV ${fixture_credentials}
      ARGS send-custom 7 "--template-args={\"k\":\"${not_utf8}\"}" --receiver-ids fx-uuid-1)
check(STATUS 2 OUTPUT "QUOBA_GUARDIAN_TOKEN is not valid UTF-8 text" ENV ${fixture_credentials}
      "QUOBA_GUARDIAN_TOKEN=t${not_utf8}" ARGS upgrade-scopes friends)
check(STATUS 2 OUTPUT "global options come before the command" ENV ${fixture_credentials}
      ARGS me --host 127.0.0.1:1)
check(STATUS 2 OUTPUT "unknown command (not valid UTF-8)" ABSENT "${not_utf8}"
      ENV ${fixture_credentials} ARGS "me${not_utf8}")

# The embedded server refuses credentials other than its own.
check(STATUS 1 OUTPUT "ApiFailed(status 401" ENV --unset=QUOBA_APP_KEY
      QUOBA_ACCESS_TOKEN=not-the-fixture-token ARGS me)
check(STATUS 1 OUTPUT "ApiFailed(status 401" ENV QUOBA_APP_KEY=not-the-fixture-key
      --unset=QUOBA_ACCESS_TOKEN ARGS share-scrap https://a.example --target-app-key k)

# A server that cannot be reached is named.
check(STATUS 1 OUTPUT "could not reach 127.0.0.1:1: TransportFailed"
      ENV QUOBA_APP_KEY=k QUOBA_ACCESS_TOKEN=t ARGS --host=127.0.0.1:1 chats)
