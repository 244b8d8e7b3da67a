# One library a folder, and includes that run one way only. A library's headers are reached as
# "<folder>/<file>.h" through an include root of its own in the build tree, which holds its
# folder alone and which only the targets linking it see: an include of a folder that a target
# does not link is a file not found, not a silent dependency.
function(octets_dossier cible)
  set(racine ${PROJECT_BINARY_DIR}/inclusions/${cible})
  get_filename_component(dossier ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(MAKE_DIRECTORY ${racine})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${racine}/${dossier} SYMBOLIC)
  get_target_property(sorte ${cible} TYPE)
  if(sorte STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${cible} INTERFACE ${racine})
  else()
    target_include_directories(${cible} PUBLIC ${racine})
  endif()
endfunction()
