# Window tests need a real X server with real focus handling. Each one runs in an X server of
# its own (tests/xvfb-test.sh), so tests run in parallel never share a display or its focus.
#
#   octets_ajoute_test_fenetre(<QtTest executable target> [NOM <test name>]
#                              [ENVIRONNEMENT <VAR=value>...])
# NOM runs the same executable as another test, under the ENVIRONNEMENT given, such as the
# screen's size (OCTETS_ECRAN, read by xvfb-test.sh) or Qt's scale (QT_SCALE_FACTOR).
function(octets_ajoute_test_fenetre cible)
  cmake_parse_arguments(PARSE_ARGV 1 essai "" "NOM" "ENVIRONNEMENT")
  if(NOT essai_NOM)
    set(essai_NOM ${cible})
  endif()
  add_test(NAME ${essai_NOM}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/xvfb-test.sh $<TARGET_FILE:${cible}>)
  if(essai_ENVIRONNEMENT)
    set_tests_properties(${essai_NOM} PROPERTIES ENVIRONMENT "${essai_ENVIRONNEMENT}")
  endif()
endfunction()

# A window test that hears what the window tells screen readers: the same, with Qt's
# accessibility switched on by an accessibility bus of its own (tests/accessibilite-test.sh).
#
#   octets_ajoute_test_accessible(<QtTest executable target>)
function(octets_ajoute_test_accessible cible)
  add_test(NAME ${cible}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/accessibilite-test.sh $<TARGET_FILE:${cible}>)
endfunction()
