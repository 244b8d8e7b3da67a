# Window tests need a real X server with real focus handling. Each one runs in an X server of
# its own (tests/xvfb-test.sh), so tests run in parallel never share a display or its focus.
#
#   octets_ajoute_test_fenetre(<QtTest executable target>)
function(octets_ajoute_test_fenetre cible)
  add_test(NAME ${cible}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/xvfb-test.sh $<TARGET_FILE:${cible}>)
endfunction()
