# Window tests need a real X server with real focus handling. Each one runs in an X server of
# its own (tests/xvfb-test.sh), so tests run in parallel never share a display or its focus.
#
#   octets_ajoute_test_fenetre(<QtTest executable target>)
function(octets_ajoute_test_fenetre cible)
  add_test(NAME ${cible}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/xvfb-test.sh $<TARGET_FILE:${cible}>)
endfunction()

# A window test that hears what the window tells screen readers: the same, with Qt's
# accessibility switched on by an accessibility bus of its own (tests/accessibilite-test.sh).
#
#   octets_ajoute_test_accessible(<QtTest executable target>)
function(octets_ajoute_test_accessible cible)
  add_test(NAME ${cible}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/accessibilite-test.sh $<TARGET_FILE:${cible}>)
endfunction()
